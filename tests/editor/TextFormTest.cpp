/*
 * Checks the dialog in which a text's words, font, size, style and alignment are edited. Run opens
 * it on Text and lets a script work the widgets while it is modal; closing it changes nothing in
 * the text, which takes the new values only when ApplyTo is called. The form outlives each run, so
 * its widgets can still be read after Execute has returned, and one test may open it several
 * times.
 */
#include "editor/ui/TextFormUnit.h"

#include "document/Japanese.h"
#include "foundation/DataLists.h"
#include "foundation/Fonts.h"
#include "foundation/Settings.h"
#include "tests/support/Cards.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Looks.h"

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

class TextDialog : public TDocumentTest {
protected:
    TextDialog() : Text(TextOf(Place(MakeText({"Hello", "World"}))))
    {
        Text.SetFontName("Arial");
        Text.SetSize(24);
        Text.SetTextStyle(fsBold);
        Text.TextAlign = taCenter;
    }

    /// Opens the dialog on the text, lets `script` work it and gives its answer.
    int Run(const std::function<void(TTextForm&)>& script)
    {
        // Both references hold because Execute returns before Run does.
        User.Script = [&](QDialog&) { script(Form); };
        return Form.Execute(Text);
    }

    void TypeSize(const QString& keys)
    {
        // The old size is deleted with a key of its own, so that typing nothing leaves the box
        // really empty. The digits then come one by one, as from a user, and the box can correct
        // itself after each.
        Form.CBoxSize->lineEdit()->selectAll();
        QTest::keyClick(Form.CBoxSize->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(Form.CBoxSize->lineEdit(), keys);
    }

    TItemText& Text;
    TModalUser User;
    TTextForm Form;
};

TEST_F(TextDialog, OpensWithTheTextAsItIs)
{
    Run([&](TTextForm& form) {
        EXPECT_EQ(form.MemoText->toPlainText(), "Hello\nWorld");
        EXPECT_EQ(form.CBoxFont->currentText(), "Arial");
        EXPECT_EQ(form.CBoxSize->currentText(), "24");
        EXPECT_TRUE(form.CBoxSize->isEditable());
        EXPECT_TRUE(form.BtnBold->Pressed());
        EXPECT_FALSE(form.BtnItalic->Pressed());
        EXPECT_EQ(
            std::tuple(form.BtnAlignLeft->Pressed(), form.BtnAlignCenter->Pressed(), form.BtnAlignRight->Pressed()),
            std::tuple(false, true, false));
        EXPECT_EQ(form.MemoText->font().family(), InstalledFace("Arial"));
        EXPECT_TRUE(form.MemoText->font().bold());
        // Five letters, the line break and five letters again.
        EXPECT_EQ(form.MemoText->textCursor().position(), 11) << "at the end, nothing selected";
        EXPECT_FALSE(form.BtnOk->Dimmed());
        EXPECT_TRUE(form.MemoText->hasFocus());
        SaveScreenshot(form.grab().toImage(), "TextForm");
    });
    EXPECT_EQ(Text.Lines, QStringList({"Hello", "World"})) << "nothing is written into the text by the dialog";
}

TEST_F(TextDialog, TheFontBoxShowsEveryFontNameWhole)
{
    // With an empty box the next check would pass without looking at a name.
    ASSERT_GE(Form.CBoxFont->count(), 3);
    EXPECT_THAT(CutEntries(*Form.CBoxFont), testing::IsEmpty());
}

TEST_F(TextDialog, TheSizeBoxTakesDigitsUpTo200)
{
    // An empty box stays empty on screen but counts as 18. A letter is dropped between the digits,
    // so "3x6" becomes 36, and whatever exceeds 200 is replaced by 200 in the box as well.
    const struct {
        QString Typed;
        QString Shown;
        int Size;
    } cases[] = {
        {"450", "200", 200},
        {"", "", 18},
        {"3x6", "36", 36},
        {"201", "200", 200},
    };
    for (const auto& c : cases) {
        Run([&](TTextForm& form) {
            TypeSize(c.Typed);
            EXPECT_EQ(form.CBoxSize->currentText(), c.Shown) << qPrintable(c.Typed);
            EXPECT_EQ(form.ChosenSize(), c.Size) << qPrintable(c.Typed);
            EXPECT_EQ(form.MemoText->font().pixelSize(), PointsToPixels(c.Size)) << qPrintable(c.Typed);
        });
        Form.ApplyTo(Text);
        EXPECT_EQ(Text.Font.Size, c.Size) << qPrintable(c.Typed);
    }
}

TEST_F(TextDialog, TheMemoKeepsToItsLinesAndLength)
{
    Settings::TextMaxLength = 60;
    Run([&](TTextForm& form) {
        form.MemoText->clear();
        EXPECT_TRUE(form.BtnOk->Dimmed()) << "no text";
        QTest::keyClick(form.MemoText, Qt::Key_Return);
        EXPECT_TRUE(form.isVisible()) << "Enter makes a line and does not press OK";
        QTest::keyClicks(form.MemoText, "a");
        EXPECT_FALSE(form.BtnOk->Dimmed());

        form.MemoText->clear();
        for (int line = 1; line <= 20; ++line) {
            QTest::keyClicks(form.MemoText, QString::number(line % 10));
            if (line < 20)
                QTest::keyClick(form.MemoText, Qt::Key_Return);
        }
        QTest::keyClick(form.MemoText, Qt::Key_Return);
        EXPECT_EQ(form.MemoText->document()->blockCount(), 20) << "the 21st line goes at once";
        EXPECT_EQ(form.MemoLines().size(), 20);

        form.MemoText->clear();
        form.MemoText->insertPlainText(QString(50, 'x'));
        // Only 10 of these 16 characters fit after the first 50; the start of the insertion is
        // kept and its end is cut.
        form.MemoText->insertPlainText("0123456789ABCDEF");
        EXPECT_EQ(form.MemoText->toPlainText(), QString(50, 'x') + "0123456789");
        QTest::keyClicks(form.MemoText, "y");
        EXPECT_EQ(form.MemoText->toPlainText().size(), 60);
    });
}

TEST_F(TextDialog, EscCancelsAndEnterDoesNotConfirm)
{
    EXPECT_EQ(Run([](TTextForm& form) {
                  // If Enter confirmed, the dialog would close here with mrOk and Esc would come
                  // too late.
                  QTest::keyClick(form.MemoText, Qt::Key_Return);
                  QTest::keyClick(form.MemoText, Qt::Key_Escape);
              }),
              mrCancel);
    EXPECT_EQ(Run([](TTextForm& form) { Click(form.BtnOk); }), mrOk);
}

TEST_F(TextDialog, ApplyToWritesFontSizeStyleAlignmentAndLines)
{
    Run([&](TTextForm& form) {
        form.CBoxFont->setCurrentIndex(form.CBoxFont->findText("Courier New"));
        TypeSize("36");
        // The text starts bold and centred, so this click takes bold away and the next one adds
        // italic; only italic may be left in the result.
        Click(form.BtnBold);
        Click(form.BtnItalic);
        Click(form.BtnAlignRight);
        Click(form.BtnAlignRight);
        EXPECT_TRUE(form.BtnAlignRight->Pressed()) << "a second click leaves it pressed";
        EXPECT_FALSE(form.BtnAlignCenter->Pressed());
        EXPECT_TRUE(form.MemoText->font().italic());
        EXPECT_FALSE(form.MemoText->font().bold());
        // The final line break starts a fourth, empty line, which ApplyTo must leave out.
        form.MemoText->setPlainText("One\nTwo\nThree\n");
    });
    Form.ApplyTo(Text);

    EXPECT_EQ(Text.Font.Name, "Courier New");
    EXPECT_EQ(Text.Font.DisplayName, "Courier New");
    EXPECT_EQ(Text.Font.Size, 36);
    EXPECT_EQ(Text.Font.Style, fsItalic);
    EXPECT_EQ(Text.TextAlign, taRightJustify);
    EXPECT_EQ(Text.Lines, QStringList({"One", "Two", "Three"})) << "the line the caret stands on is no line yet";
    // The alignment comes last and plainly, so the next text takes the style but keeps the earlier alignment.
    EXPECT_EQ(Settings::FontStyle, fsItalic);
    EXPECT_EQ(Settings::FontAlign, taCenter);
}

TEST_F(TextDialog, AFontThatTheBoxLacksOpensAsTheFirst)
{
    Text.Font.DisplayName = "Wingdings";
    Run([&](TTextForm& form) { EXPECT_EQ(form.CBoxFont->currentIndex(), 0); });
    // The first font is written into the text although nobody chose it: ApplyTo takes what the box
    // shows.
    Form.ApplyTo(Text);
    EXPECT_EQ(Text.Font.Name, FontList.front().FontName);
}

TEST_F(TextDialog, JapaneseTextIsTypedMeasuredAndNamedText)
{
    Settings::Language = "JAPANESE";
    auto item = NewItem<TItemJapText>(Card.CurScene);
    auto& japanese = TextOf(item.get());
    const QString typed = QString::fromUtf8("こんにちは世界");
    // Set by hand and not through Run, because Run opens the dialog on Text.
    User.Script = [&](QDialog&) {
        QInputMethodEvent composed; // As an input method types it.
        composed.setCommitString(typed);
        QApplication::sendEvent(Form.MemoText, &composed);
        SaveScreenshot(Form.grab().toImage(), "TextForm-japanese");
        Click(Form.BtnOk);
    };
    ASSERT_EQ(Form.Execute(japanese), mrOk);
    Form.ApplyTo(japanese);
    // Without a name of its own the item would take one from its words; for Japanese it must come
    // out as plain "Text".
    japanese.SetName({});
    // The width below has to be measured from the new lines and font, so this comes after ApplyTo.
    japanese.RecalcSize();

    EXPECT_EQ(japanese.Lines, QStringList(typed));
    EXPECT_EQ(item->Name, "Text");
    // Seven characters at half the font's height each is the bound; full-width characters have to
    // exceed it.
    EXPECT_GT(japanese.MaxWidth, 7 * PointsToPixels(japanese.Font.Size) / 2) << "seven wide characters";
}

} // namespace
