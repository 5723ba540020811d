/*
 * Checks how the texts of a language file reach a window's components, and how learning mode
 * writes them out instead. The fixture builds a small form whose object names match the keys in
 * the texts, and Localize loads a text and applies it in one step. The tests then read back
 * captions and fonts or, when learning, the lines of Language.txt in the temporary folder.
 */
#include "foundation/ui/FormTexts.h"

#include "foundation/Errors.h"
#include "foundation/Files.h"
#include "foundation/Fonts.h"
#include "foundation/LangStrings.h"
#include "foundation/Settings.h"
#include "foundation/ui/Gadgets.h"
#include "tests/support/Fixtures.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace {

// The object name is what a line such as Form.Push finds the component by. The parent owns the
// result.
template <class TComponent>
TComponent* Add(QWidget* parent, const char* name)
{
    auto* component = new TComponent(parent);
    component->setObjectName(name);
    return component;
}

class FormTexts : public TProgramTest {
protected:
    FormTexts()
    {
        // The test folder becomes the current one for the length of a test, and the destructor
        // goes back.
        QDir::setCurrent(Root);
        Form.setObjectName("Form");
        Form.setWindowTitle("Designed");
        Label->setText("Designed label");
    }
    ~FormTexts() override { QDir::setCurrent(StartFolder); }

    void Localize(const QString& texts)
    {
        // Starts from an empty table, so that no line of an earlier call in the same test is still
        // in force.
        LangStrings = {};
        LangStrings.LoadFromText(texts);
        LocalizeForm(&Form);
    }

    // Member initialisers run before the constructor's body, so this holds the folder from before
    // the change.
    const QString StartFolder = QDir::currentPath();
    QWidget Form;
    // Lies two levels below the form, so the tests also cover components that are not its direct
    // children. The order of these members counts, as each needs its parent made first.
    QFrame* Panel = Add<QFrame>(Add<QWidget>(&Form, "Outer"), "Panel");
    QLabel* Label = Add<QLabel>(Panel, "Label");
    TBmpButton* Picture = Add<TBmpButton>(Panel, "Picture");
    QMenu* Menu = Add<QMenu>(&Form, "Menu");
    QAction* Entry = Add<QAction>(Menu, "Entry");
};

TEST_F(FormTexts, CaptionsReachEveryKindOfComponentAtAnyDepth)
{
    auto* push = Add<QPushButton>(Panel, "Push");
    auto* group = Add<QGroupBox>(Panel, "Group");
    auto* check = Add<QCheckBox>(group, "Check");
    auto* radio = Add<QRadioButton>(group, "Radio");
    auto* memo = Add<QPlainTextEdit>(Panel, "Memo");
    auto* rich = Add<QTextEdit>(Panel, "Rich");
    // The key form in small letters still finds Form. A single backslash in the text stands for a
    // line break, while <b>, & and %1 must arrive unchanged, even in the rich text field.
    Localize("form;Add...\nForm.Push;push\nForm.Group;group\nForm.Check;check\nForm.Radio;radio\n"
             "Form.Memo;one\\two\nForm.Rich;<b>\nForm.Label;up\\down\nForm.Picture;picture\n"
             "Form.Menu;&File\nForm.Entry;&Undo %1\nForm.Panel;panel\n");

    EXPECT_THAT((QStringList{Form.windowTitle(), push->text(), group->title(), check->text(), radio->text(),
                             memo->toPlainText(), rich->toPlainText(), Label->text(), Picture->Caption(), Menu->title(),
                             Entry->text(), Panel->windowTitle()}),
                testing::ElementsAre("Add...", "push", "group", "check", "radio", "one\ntwo", "<b>", "up\ndown",
                                     "picture", "&File", "&Undo %1", "panel"));
}

TEST_F(FormTexts, LeavesAloneWhatHasNoTextOrIsNotTheWindowsOwn)
{
    auto* edit = Add<QLineEdit>(Panel, "Edit");
    // The label sits in a dialog inside the form. That is a window of its own, so the key
    // Form.Foreign must not reach it.
    auto* foreign = Add<QLabel>(Add<QDialog>(&Form, "Dialog"), "Foreign");
    Localize("Form.Label;\nForm.Edit;text;;30;\nForm.Foreign;text\n");
    EXPECT_EQ(Form.windowTitle(), "Designed");
    EXPECT_EQ(Label->text(), "Designed label");
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(edit->font(), Form.font());
    EXPECT_EQ(foreign->text(), "");

    Localize("Form;\n");
    EXPECT_EQ(Form.windowTitle(), "") << "only a window takes an empty text";
}

TEST_F(FormTexts, AWindowFontReplacesTheFontsOfListedControls)
{
    auto* unlisted = Add<QLabel>(Panel, "Unlisted");
    auto* own = Add<QLabel>(Panel, "Own");
    // An unusual size to begin with, so that a replaced font can be told from one left alone.
    for (QWidget* widget : std::array<QWidget*, 3>{Label, Picture, unlisted})
        widget->setFont(InterfaceFont(30));
    const QString controls = "Form.Label;a\nForm.Picture;a\nForm.Own;a;;18;\nForm.Entry;a;;18;\n";

    // A title without a size sets no window font, so the label keeps its 30 pixels.
    Localize("Form;title\n" + controls);
    EXPECT_EQ(Label->font().pixelSize(), 30);

    // Sizes are in points and come out as pixels at 4/3: 12 gives 16 and 18 gives 24. The window's
    // size reaches the listed label, but a size on a control's own line wins. The picture button
    // keeps its font although it is listed, and the menu entry ignores its size.
    Localize("Form;title;;12;\n" + controls);
    EXPECT_EQ(Label->font().pixelSize(), 16);
    EXPECT_EQ(own->font().pixelSize(), 24);
    EXPECT_EQ(unlisted->font().pixelSize(), 30);
    EXPECT_EQ(Picture->font().pixelSize(), 30);
    EXPECT_NE(Entry->font().pixelSize(), 24);

    // A picture button does take a size from its own line.
    Localize("Form.Picture;a;;18;\n");
    EXPECT_EQ(Picture->font().pixelSize(), 24);
}

TEST_F(FormTexts, APartMadeLaterTakesItsTextsAsTheWindowsComponent)
{
    const QString texts = "Form;title;;12;\nForm.Late;late panel\nForm.LateLabel;late label\nForm.Label;early\n";
    Localize(texts);
    // Stands for a change made while the program runs, which localizing the new part must not
    // undo.
    Label->setText("changed since");
    auto* late = Add<QFrame>(Panel, "Late");
    // The widget in between has no name. The label is still found as Form.LateLabel, because keys
    // hold the window and the component but no path.
    auto* lateLabel = Add<QLabel>(Add<QWidget>(late, ""), "LateLabel");
    lateLabel->setFont(InterfaceFont(30));

    LocalizePart(&Form, late);
    EXPECT_EQ(late->windowTitle(), "late panel");
    EXPECT_EQ(lateLabel->text(), "late label");
    EXPECT_EQ(lateLabel->font().pixelSize(), 16) << "the window's font, as for the components it had";
    EXPECT_EQ(Label->text(), "changed since") << "the rest of the window is left alone";

    // In learning mode the matching line is still loaded, yet it is not applied.
    Settings::LanguageLearn = true;
    auto* learnt = Add<QLabel>(Panel, "LateLabel");
    LocalizePart(&Form, learnt);
    EXPECT_EQ(learnt->text(), "");
}

TEST_F(FormTexts, LearningWritesEachWindowOnceAndAppliesNothing)
{
    Settings::LanguageLearn = true;
    WriteFile("Language.txt", "Earlier;kept\r\n");
    // Localize can set a panel's title, but learning does not collect it, so no line for it is
    // expected below.
    Panel->setWindowTitle("not harvested");
    Picture->SetCaption("Ok");
    // The line break is written as a backslash, the reverse of what happens on loading.
    Entry->setText("two\nlines");
    const QStringList components{"Form.Label;Designed label", "Form.Picture;Ok", "Form.Entry;two\\lines"};
    const QStringList learned = QStringList{"Earlier;kept", "Form;Designed"} + components;

    Localize("Form.Label;Translated\n");
    EXPECT_EQ(ReadTextLines(Root + "Language.txt"), learned);
    EXPECT_EQ(Label->text(), "Designed label");

    // A title that differs only in case counts as the same window, so nothing is added.
    Form.setWindowTitle("DESIGNED");
    LearnForm(&Form);
    EXPECT_EQ(ReadTextLines(Root + "Language.txt"), learned);

    // Without a title no line for the window is written, so nothing tells that it was learnt
    // before and its components are added once more.
    Form.setWindowTitle("");
    LearnForm(&Form);
    EXPECT_EQ(ReadTextLines(Root + "Language.txt"), learned + components) << "an untitled window leaves no mark";
}

TEST_F(FormTexts, LearningReportsAnUnusableFile)
{
    // A folder of that name stands where the file should be, so it cannot be opened for writing.
    QDir(Root).mkdir("Language.txt");
    EXPECT_THROW(LearnForm(&Form), EInOutError);
}

} // namespace
