/*
 * Checks the language lists: how text is parsed into keys, texts and fonts, how a text is looked
 * up and formatted, and whether the built-in lists fit the program. Parse gives small texts to a
 * list of their own, while the resource test compares whole lists with the keys that ExpectedKeys
 * builds from ProgramKeys. The last test works on the global LangStrings, which follows
 * Settings::Language when LoadLanguage is called.
 */
#include "foundation/LangStrings.h"

#include "foundation/Fonts.h"
#include "foundation/Settings.h"
#include "tests/language/ProgramKeys.h"
#include "tests/support/Fixtures.h"

#include <QFontInfo>

namespace {

TLangStringList Parse(const QString& text)
{
    TLangStringList list;
    list.LoadFromText(text);
    return list;
}

QStringList KeysOf(const TLangStringList& list)
{
    QStringList keys;
    for (const TLangStringItem& item : list.Items)
        keys.append(item.Key);
    return keys;
}

// Expands the short notation of ProgramKeys. A word ending in a colon opens a group, one ending in
// a plus sign opens a group and is a key itself, and other words are joined to the group: "A: b C+
// d" gives A.b, C and C.d.
QStringList ExpectedKeys()
{
    QStringList keys;
    QString group;
    for (const QString& word : QString(ProgramKeys).simplified().split(' ')) {
        if (word.endsWith(':') || word.endsWith('+'))
            group = word.chopped(1);
        if (!word.endsWith(':'))
            keys.append(word.endsWith('+') ? group : group + '.' + word);
    }
    return keys;
}

TEST(LanguageList, EndsAtTheFirstEmptyLineOrWithTheText)
{
    for (const char* text : {"A;1\r\nB;2\r\n\r\nC;3\r\n", "A;1\nB;2\n\nC;3\n", "A;1\r\nB;2\r\n", "A;1\r\nB;2"}) {
        const TLangStringList list = Parse(text);
        EXPECT_EQ(KeysOf(list), QStringList({"A", "B"})) << text;
        EXPECT_EQ(list.Items.back().Text, "2") << text;
    }
}

TEST(LanguageList, ReadsFontLines)
{
    // The fields are key, text, font name, size and style. Size 12 becomes 16 pixels, as 12 points
    // do at 96 dots per inch; without name and size the interface font at 11 pixels is used.
    // Styles may run together, but their letter case counts: "bold" in the last line is ignored.
    const TLangStringList list = Parse("Plain;a\\b\r\n"
                                       "NoStyle;text;Courier New;12;\r\n"
                                       "Together;;;;BoldItalic\r\n"
                                       "Lines;;;;bold Underline, Strikeout\r\n");
    ASSERT_EQ(list.Items.size(), 4u);
    EXPECT_EQ(list.Items[0].Text, "a\r\nb");
    EXPECT_FALSE(list.Items[0].Font);

    const auto style = [&](int index) {
        const QFont font = list.Items[index].Font.value();
        return std::array{font.bold(), font.italic(), font.underline(), font.strikeOut()};
    };
    EXPECT_EQ(list.Items[1].Text, "text");
    EXPECT_EQ(list.Items[1].Font.value().family(), "Liberation Mono");
    EXPECT_EQ(list.Items[1].Font.value().pixelSize(), 16);
    EXPECT_EQ(style(1), (std::array{false, false, false, false}));

    EXPECT_EQ(list.Items[2].Font.value().family(), InterfaceFont().family());
    EXPECT_EQ(list.Items[2].Font.value().pixelSize(), 11);
    EXPECT_EQ(style(2), (std::array{true, true, false, false}));
    EXPECT_EQ(style(3), (std::array{false, false, true, true}));
}

TEST(LanguageList, FindsTheFirstKeyInAnyLetterCase)
{
    const TLangStringList list = Parse("MainForm;first\r\nmainform;second\r\n");
    EXPECT_EQ(list.GetText("mainform"), "first");
    EXPECT_EQ(list.GetText("Main"), "String not found!");
}

TEST(LanguageList, FormatsInsertsAndEscapes)
{
    // A placeholder takes at most two digits, so %100 is argument 10 followed by 0. Inserted
    // arguments are not scanned again, and missing ones leave nothing. Blanks and dots are cut
    // from the end after inserting. The limit is 255 UTF-16 units: 254 letters and an emoji of two
    // units make 256, and the emoji is dropped whole.
    const struct {
        QString Text;
        QStringList Args;
        QString Expected;
    } cases[] = {
        {"%2 before %1, %2 again", {"a", "b"}, "b before a, b again"},
        {"[%1][%3][%10]", {"a"}, "[a][][]"},
        {"%10|%1|%100", QString("a b c d e f g h i j").split(' '), "j|a|j0"},
        {"%1 and %2", {"100%2 %n %0", "b"}, "100%2 %n %0 and b"},
        {"%1!s! and %2!", {"a", "b"}, "a and b!"},
        {"50%% %.%!% %b%q", {}, "50% .!  q"},
        {"a%nb%rc%td\\e", {}, "a\r\nb\rc\td\r\ne"},
        {"shown%0hidden", {}, "shown"},
        {"dangling%", {}, "dangling"},
        {"  Done. ", {}, "  Done"},
        {"Open %1.\\ .\t", {"a.b..."}, "Open a.b"},
        {" . %1", {}, ""},
        {"%1", {QString(300, 'x')}, QString(255, 'x')},
        {"%1", {QString(254, 'x') + "😀"}, QString(254, 'x')},
    };
    for (const auto& [text, args, expected] : cases)
        EXPECT_EQ(Parse("Key;" + text).FormatText("Key", args), expected) << text.toStdString();
}

TEST(LanguageResources, HoldEveryKeyAndDifferInTheMainWindowFontOnly)
{
    const TLangStringList english("ENGLISH", "LANGUAGES");
    const TLangStringList japanese("Japanese", "LANGUAGES");
    // The key lists are asserted first, since the loop below dereferences what Find returns.
    ASSERT_EQ(ExpectedKeys().size(), 518);
    ASSERT_EQ(KeysOf(english), ExpectedKeys());
    ASSERT_EQ(KeysOf(japanese), ExpectedKeys());

    for (const TLangStringItem& item : english.Items) {
        SCOPED_TRACE(item.Key.toStdString());
        EXPECT_EQ(japanese.Find(item.Key)->Text, item.Text);
        EXPECT_FALSE(item.Font);
        EXPECT_EQ(japanese.Find(item.Key)->Font.has_value(), item.Key == "MainForm");
    }
    // QFontInfo tells which font is really used, so this fails where the requested one is replaced
    // by another.
    const QFontInfo installed(japanese.Find("MainForm")->Font.value());
    EXPECT_EQ(installed.family(), "IPAGothic");
    EXPECT_EQ(installed.pixelSize(), 11);
}

using LanguageSetting = TProgramTest;

TEST_F(LanguageSetting, ChoosesTheTextsAndMayNameNoLanguage)
{
    EXPECT_EQ(LangStrings.GetTextFmt("Error.CanNotFind", "a.tvk"), "Can not find a.tvk");

    Settings::Language = "JAPANESE";
    LoadLanguage();
    EXPECT_TRUE(LangStrings.Find("MainForm")->Font);

    // An unknown language leaves no texts behind, not even those of the language loaded before.
    for (const char* unknown : {"KLINGON", ""}) {
        Settings::Language = unknown;
        LoadLanguage();
        EXPECT_EQ(LangStrings.GetTextFmt("Error.CanNotFind", "a.tvk"), "String not found!");
    }
}

} // namespace
