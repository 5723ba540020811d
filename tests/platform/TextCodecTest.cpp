/*
 * Checks that DecodeText prefers UTF-8 and otherwise uses the legacy encoding it is given.
 */
#include "platform/TextCodec.h"

#include "tests/support/Fixtures.h"

TEST(TextCodec, FallsBackFromUtf8ToTheLegacyCodePages)
{
    // In the last case E9 would begin a two-byte Japanese character, but nothing follows, so the
    // Western reading is used.
    const struct {
        QByteArray Bytes;
        TLegacyEncoding Legacy;
        QString Text;
    } cases[] = {
        {"\xEF\xBB\xBFZo\xC3\xAB", TLegacyEncoding::Japanese, "Zoë"},
        {"\x80 \x93x\x94", TLegacyEncoding::Western, "€ “x”"},
        {"caf\xE9", TLegacyEncoding::Western, "café"},
        {"\x83\x53\x83\x56", TLegacyEncoding::Japanese, "ゴシ"},
        {"caf\xE9", TLegacyEncoding::Japanese, "café"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeText(c.Bytes, c.Legacy), c.Text);
}
