/*
 * Packs folders made in the test's own root and checks the index text, the bytes read back and the
 * refusals.
 */
#include "tools/ArchivePacker.h"

#include "foundation/Archive.h"
#include "foundation/Errors.h"
#include "foundation/Files.h"
#include "tests/support/Fixtures.h"

using ArchivePacker = TProgramTest;

TEST_F(ArchivePacker, PacksATreeUnderSortedLowerCaseNames)
{
    // The explicit length keeps the leading zero byte, which would otherwise end the text at once.
    const QByteArray binary("\0\r\n\xFF;", 5);
    WriteFile("Tree/Zebra.BMP", "zz");
    WriteFile("Tree/Apple/Red/100%1.bmp", binary);
    WriteFile("Tree/empty.wav", "");

    PackArchive(Root + "Tree", Root + "New/Pack");

    // Each line is name, offset and length: the empty file takes no bytes, so zebra.bmp starts at
    // 5 as well.
    EXPECT_EQ(ReadFileBytes(Root + "New/Pack.rif"),
              QByteArray("apple\\red\\100%1.bmp;0;5\r\nempty.wav;5;0\r\nzebra.bmp;5;2\r\n"));
    const TArchive archive(Root + "New/Pack");
    EXPECT_EQ(archive.ReadArchiveEntry("Apple/Red/100%1.bmp"), binary);
    EXPECT_EQ(archive.ReadArchiveEntry("Zebra.bmp"), QByteArray("zz"));
}

TEST_F(ArchivePacker, RefusesWhatCouldNotBeReadBack)
{
    WriteFile("Twins/ok.bmp", "1");
    WriteFile("Twins/OK.bmp", "2");
    WriteFile("Separator/a;b.bmp", "1");
    for (const char* folder : {"Twins", "Separator", "Missing"}) {
        EXPECT_THROW(PackArchive(Root + folder, Root + "Pack"), EInOutError) << folder;
        EXPECT_FALSE(PathExists(Root + "Pack.rif")) << folder;
    }

    // Case and slash direction do not make two names different.
    TArchiveBuilder builder;
    builder.Add("StdWin\\Ok.bmp", "1");
    EXPECT_THROW(builder.Add("stdwin/ok.bmp", "2"), EInOutError);
}
