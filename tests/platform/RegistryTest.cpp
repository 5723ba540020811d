/*
 * Checks that TRegistry keeps keys and values in memory and carries them through files in the
 * REGEDIT4 text form. Values are written, saved, compared byte for byte, and read into a second
 * object, or loaded from text made by hand. Names match regardless of case throughout.
 */
#include "platform/Registry.h"

#include "foundation/Files.h"
#include "tests/support/Fixtures.h"

using Registry = TProgramTest;

TEST_F(Registry, WritesTheRegeditFormAndReadsItBack)
{
    TRegistry hive(TRegistry::CurrentUser);
    hive.WriteString("\\SOFTWARE\\Maker\\", "Folder", "C:\\a \"b\" = ü");
    hive.WriteInteger("SOFTWARE\\MAKER", "Loop", 42);
    // This overwrites the 42 above, as key and value differ from it only in case. The spelling
    // written first stays, so the file has "Loop", and -1 becomes dword:ffffffff.
    hive.WriteInteger("software\\maker", "LOOP", -1);
    ASSERT_TRUE(hive.SaveToFile(Root + "new/user.reg"));

    EXPECT_EQ(ReadFileBytes(Root + "new/user.reg"), "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\SOFTWARE\\Maker]\r\n"
                                                    "\"Folder\"=\"C:\\\\a \\\"b\\\" = ü\"\r\n"
                                                    "\"Loop\"=dword:ffffffff\r\n");
    TRegistry read(TRegistry::CurrentUser);
    read.LoadFromFile(Root + "new/user.reg");
    EXPECT_EQ(read.ReadString("Software\\maker", "folder"), "C:\\a \"b\" = ü");
    EXPECT_EQ(read.ReadInteger("Software\\maker", "loop"), -1);
    // A value asked for as the wrong type gives nothing; it is not converted.
    EXPECT_EQ(read.ReadInteger("Software\\maker", "Folder"), std::nullopt);
    EXPECT_EQ(read.ReadString("Software\\maker", "Loop"), std::nullopt);
}

TEST_F(Registry, StringsWithLineBreaksComeBackIntact)
{
    // Each text is both name and data. A backslash before a plain n must not come back as a line
    // break, and one at the end must not escape the closing quote.
    const QString texts[] = {"two\nlines", "\r\nCRLF\r\n", "a\\nb is no break", "\\\n", "end\\"};
    TRegistry hive(TRegistry::CurrentUser);
    for (const QString& text : texts)
        hive.WriteString("Texts", text, text);
    ASSERT_TRUE(hive.SaveToFile(Root + "user.reg"));
    // Three lines of heading and one for each value: a line break left unescaped would raise the
    // count above 8.
    EXPECT_EQ(ReadFileBytes(Root + "user.reg").count('\n'), 3 + std::size(texts));

    TRegistry read(TRegistry::CurrentUser);
    read.LoadFromFile(Root + "user.reg");
    EXPECT_EQ(read.GetValueNames("Texts"), QStringList(std::begin(texts), std::end(texts)));
    for (const QString& text : texts)
        EXPECT_EQ(read.ReadString("Texts", text), text) << text.toStdString();
}

TEST_F(Registry, ListsSubkeysSortedAndValuesAsStoredAndSkipsWhatIsNotItsOwn)
{
    TRegistry hive(TRegistry::LocalMachine);
    hive.LoadFromFile(WriteFile("machine.reg", "REGEDIT4\n"
                                               "[HKEY_LOCAL_MACHINE\\Libs\\zoo\\deep]\n"
                                               "[HKEY_LOCAL_MACHINE\\Libs\\Zebra]\n"
                                               "[HKEY_LOCAL_MACHINE\\LIBS\\apes]\n"
                                               "\"Z\"=\"1\"\n"
                                               "\"unfinished=\n"
                                               "\"A\"=dword:nonsense\n"
                                               "[HKEY_CURRENT_USER\\Libs\\mine]\n"
                                               "\"Foreign\"=\"1\"\n"));
    EXPECT_TRUE(hive.KeyExists("Libs"));
    EXPECT_FALSE(hive.KeyExists("Lib"));
    // By character codes "Zebra" would come first. "zoo" is listed though only its subkey has a
    // section, and "mine" belongs to the other root.
    EXPECT_EQ(hive.GetKeyNames("libs"), QStringList({"apes", "Zebra", "zoo"}));
    EXPECT_EQ(hive.GetValueNames("libs\\apes"), QStringList({"Z", "A"}));
    EXPECT_EQ(hive.ReadInteger("libs\\apes", "A"), std::nullopt);
}
