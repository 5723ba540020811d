/*
 * Checks the text stream in its two forms, one over a file and one over a list of lines, which
 * share an interface but follow different rules for indents, blanks and numbers. FileOf writes raw
 * bytes to a file and opens it; MemoryOf fills Lines directly and can be read from the first line
 * at once. Reads consume lines in order, so the expectations within a test depend on their
 * sequence.
 */
#include "foundation/TextStr.h"

#include "foundation/Errors.h"
#include "foundation/Files.h"
#include "tests/support/Fixtures.h"

#include <QLocale>

namespace {

class Streams : public TProgramTest {
protected:
    std::unique_ptr<TTextStrFile> FileOf(const QByteArray& bytes)
    {
        auto stream = std::make_unique<TTextStrFile>(WriteFile("stream.txt", bytes));
        stream->OpenRead();
        return stream;
    }

    static TTextStrMem MemoryOf(const QStringList& lines)
    {
        TTextStrMem stream;
        stream.Lines = lines;
        return stream;
    }
};

TEST_F(Streams, OnlyTheFileFormIndents)
{
    TTextStrFile file(Root + "out.txt");
    TTextStrMem memory;
    for (TTextStr* stream : std::initializer_list<TTextStr*>{&file, &memory}) {
        stream->OpenWrite();
        stream->WriteValue("", -12);
        stream->WriteValue("  ", true);
        stream->WriteValue("  ", 'A');
        stream->WriteValue("    ", "Zoë");
    }
    file.Close();
    EXPECT_EQ(ReadFileBytes(Root + "out.txt"), "-12\r\n  1\r\n  A\r\n    Zoë\r\n");
    EXPECT_EQ(memory.Lines, QStringList({"-12", "1", "A", "Zoë"}));
}

TEST_F(Streams, EachFormHasItsOwnRuleForBlanksAndApostrophes)
{
    // The file form drops leading spaces but keeps a tab before text. After that, a leading
    // apostrophe takes the last character away with it, whatever that is: 'unclosed gives unclose.
    const struct {
        QString Line, FromFile, FromMemory;
    } cases[] = {
        {"  text ", "text ", "  text "},
        {"  ' a b '", " a b ", "  ' a b '"},
        {"' a b '", " a b ", " a b "},
        {"'unclosed", "unclose", "unclose"},
        {" \t ", "", " \t "},
        {"'", "", ""},
        {" \ttab", "\ttab", " \ttab"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileOf(c.Line.toUtf8() + "\r\n")->ReadStringValue(), c.FromFile);
        EXPECT_EQ(MemoryOf({c.Line}).ReadStringValue(), c.FromMemory);
    }
}

TEST_F(Streams, TheFileFormIsLenientAboutNumbersAndTheMemoryFormIsNot)
{
    const auto file = FileOf("\r\n   \r\n  -7 and the rest\r\n256\r\n257\n12x\r\n");
    EXPECT_EQ(file->ReadInteger(), -7);
    EXPECT_FALSE(file->ReadBoolean());
    EXPECT_TRUE(file->ReadBoolean());
    EXPECT_THROW(file->ReadInteger(), EInOutError);
    EXPECT_EQ(file->ReadInteger(), 0);
    EXPECT_EQ(file->ReadLn(), "");

    TTextStrMem memory = MemoryOf({"256", "", "5"});
    EXPECT_TRUE(memory.ReadBoolean());
    // A blank line is an error in this form, yet it is consumed: the next read gives 5.
    EXPECT_THROW(memory.ReadInteger(), EConvertError);
    EXPECT_EQ(memory.ReadInteger(), 5);
    EXPECT_EQ(memory.ReadLn(), "");
    EXPECT_THROW(memory.ReadInteger(), EConvertError);
    memory.OpenRead();
    EXPECT_EQ(memory.ReadInteger(), 256);
}

TEST_F(Streams, FilesOfOlderProgramsAreReadInTheirCodePage)
{
    EXPECT_EQ(FileOf("  caf\xE9\r\n")->ReadStringValue(), "café");
}

TEST_F(Streams, FractionsHaveAPointInEveryLocale)
{
    QLocale::setDefault(QLocale::German);
    TTextStrMem stream;
    stream.WriteValue({}, 8 + 0.1);
    stream.WriteValue({}, 8.0);
    // The default locale belongs to the whole process, so it is put back before the comparison.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(stream.Lines, QStringList({"8.1", "8"}));
}

TEST_F(Streams, FileFailuresAreReported)
{
    EXPECT_THROW(TTextStrFile(Root + "missing").OpenRead(), EInOutError);
    // /dev/full refuses what is written to it. The failure is expected at Close, not at
    // WriteValue.
    TTextStrFile full("/dev/full");
    full.OpenWrite();
    full.WriteValue({}, 1);
    EXPECT_THROW(full.Close(), EInOutError);
}

} // namespace
