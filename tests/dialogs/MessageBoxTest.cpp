/*
 * Shows message boxes modally, acts on them while they are up, and compares what comes back with
 * the button or key used. As a rule a script in User does the acting: Show sets it for boxes that
 * ShowMessageForm builds, and Look goes through Show to bring back a picture. Tests of other
 * dialogs, or of one form shown repeatedly, set their own. The script has to be there before the
 * call that shows the box, because the showing is over when that call returns.
 */
#include "foundation/ui/MessageBoxes.h"

#include "foundation/LangStrings.h"
#include "foundation/Settings.h"
#include "foundation/ui/MsgFormUnit.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Fixtures.h"

#include <QMessageBox>
#include <QScreen>
#include <QTimer>

namespace {

class MessageBox : public TProgramTest {
protected:
    MessageBox() { UseInstalledData(); }

    int Show(const QString& caption, const QString& text, TMsgButtons buttons,
             const std::function<void(TMsgForm&)>& script)
    {
        // The reference cast throws std::bad_cast for any other kind of dialog, so the plain box
        // cannot go through Show. The stored lambda refers to `script`, which ends with this call:
        // set a new script before showing another box.
        User.Script = [&](QDialog& dialog) { script(dynamic_cast<TMsgForm&>(dialog)); };
        return ShowMessageForm(caption, text, buttons);
    }

    QImage Look(const QString& caption, const QString& text, TMsgButtons buttons = mbOK)
    {
        QImage shown;
        Show(caption, text, buttons, [&](TMsgForm& box) { shown = box.grab().toImage(); });
        // Has compares with QImage's ==, which takes pictures of different formats as unequal, so
        // the shot gets a fixed format here.
        return shown.convertToFormat(QImage::Format_RGB32);
    }

    /// Whether the shot has the named message picture in that corner, going by the picture's first `columns`.
    static bool Has(const QImage& shot, const QString& name, Qt::Corner corner, int columns)
    {
        const QImage picture = LoadInterfaceBitmap("StdWin\\Message\\" + name);
        // Any corner but the top left counts as the bottom right. A shot of 310 by 140 and a
        // picture of 100 by 60 have their last pixels at (309, 139) and (99, 59), which puts the
        // picture at (210, 80).
        const QPoint at =
            corner == Qt::TopLeftCorner ? QPoint() : shot.rect().bottomRight() - picture.rect().bottomRight();
        const QRect part(0, 0, columns, picture.height());
        // The width is tested first because a copy that reaches past a picture's edge is padded. A
        // null picture has width 0 and so gives false.
        return picture.width() >= columns && shot.copy(part.translated(at)) == picture.copy(part);
    }

    TMessageBoxes Boxes;
    TModalUser User;
};

TEST_F(MessageBox, CaptionPicksThePicture)
{
    Settings::InterfaceDir = Root;
    // At 69 pixels this picture is one column short of the 70 that are compared below. The caption
    // Narrow matches its name, yet the box is expected to show Warning.
    WriteFile("StdWin/Message/Narrow.bmp", EncodeBmp(SolidPicture(69, 60, Qt::red)));
    const std::pair<QString, QString> cases[] = {
        {"Error", "Error"}, {"Warning", "Warning"}, {"Information", "Information"},     {"Confirm", "Confirm"},
        {"", "Error"},      {"Narrow", "Warning"},  {"Notification Message", "Warning"}};
    for (const auto& [caption, picture] : cases) {
        const QImage shot = Look(caption, LangStrings.GetTextFmt("Error.CanNotFind", "Summer sale.tvk"));
        EXPECT_TRUE(Has(shot, picture, Qt::TopLeftCorner, 70)) << caption.toStdString();
        SaveScreenshot(shot, "message-" + picture);
    }
}

TEST_F(MessageBox, ShowsTheCallersButtonsOnTheirCurve)
{
    const std::pair<TMsgButtons, QString> cases[] = {
        {mbOK, "SingleCurve"}, {mbCancel, "SingleCurve"}, {mbOK | mbCancel, "BottomCurve"}};
    for (const auto& c : cases) {
        const TMsgButtons buttons = c.first;
        EXPECT_TRUE(Has(Look("Confirm", "?", buttons), c.second, Qt::BottomRightCorner, 22));
        const int answer = Show("Confirm", "?", buttons, [&](TMsgForm& box) {
            EXPECT_EQ(box.BtnOk->isVisible(), buttons.testFlag(mbOK));
            EXPECT_EQ(box.BtnCancel->isVisible(), buttons.testFlag(mbCancel));
            EXPECT_FALSE(box.MsgCheck->isVisible());
            Click(buttons.testFlag(mbOK) ? box.BtnOk : box.BtnCancel);
            EXPECT_FALSE(box.isVisible());
        });
        EXPECT_EQ(answer, buttons.testFlag(mbOK) ? mrOk : mrCancel);
    }
    SaveScreenshot(Look("Confirm", LangStrings.GetTextFmt("Alert.RemoveImage", "Logo"), mbOK | mbCancel),
                   "message-two-buttons");
}

TEST_F(MessageBox, EnterAnswersWithTheDefaultButtonAndEscapeCancels)
{
    // Escape answers mrCancel even when OK is the only button, and Enter does so when Cancel is
    // the only one.
    const struct {
        TMsgButtons Buttons;
        Qt::Key Key;
        int Answer;
    } cases[] = {
        {mbOK, Qt::Key_Return, mrOk},
        {mbOK, Qt::Key_Enter, mrOk},
        {mbOK, Qt::Key_Escape, mrCancel},
        {mbCancel, Qt::Key_Return, mrCancel},
        {mbCancel, Qt::Key_Enter, mrCancel},
        {mbCancel, Qt::Key_Escape, mrCancel},
        {mbOK | mbCancel, Qt::Key_Return, mrOk},
        {mbOK | mbCancel, Qt::Key_Escape, mrCancel},
    };
    for (const auto& c : cases) {
        bool closed = false;
        const int answer = Show("Error", "?", c.Buttons, [&](TMsgForm& box) {
            QTest::keyClick(&box, c.Key);
            closed = !box.isVisible();
        });
        EXPECT_TRUE(closed) << "case " << &c - cases;
        EXPECT_EQ(answer, c.Answer) << "case " << &c - cases;
    }
}

TEST_F(MessageBox, CanBeAnsweredWithoutTheInterfaceArchive)
{
    OpenResourceArchive(Root + "missing");
    const int answer = Show("Error", "Please reinstall", mbOK, [](TMsgForm& box) {
        EXPECT_TRUE(box.rect().contains(box.BtnOk->geometry()));
        Click(box.BtnOk);
    });
    EXPECT_EQ(answer, mrOk);
}

TEST_F(MessageBox, GrowsWithItsTextButStaysOnTheScreen)
{
    EXPECT_EQ(Look("Error", "One line").size(), QSize(310, 140));
    Show("Error", QString(30, 'W') + "\r\n2\r\n\r\n<b>4</b>\r\n5", mbOK, [](TMsgForm& box) {
        EXPECT_EQ(box.StdLabelTitle->text(), QString(30, 'W') + "\n2\n\n<b>4</b>\n5");
        // The text is measured with its line breaks and given 100 pixels more each way: one of 300
        // by 80 needs a box of 400 by 180. The first box shows that a short line still gets 310 by
        // 140.
        EXPECT_EQ(box.size(), box.fontMetrics().size(0, box.StdLabelTitle->text()) + QSize(100, 100));
    });

    const QString path = '/' + QString(400, 'W');
    for (const QString& text : {path, path.repeated(50)}) {
        Show("Error", text, mbOK, [&](TMsgForm& box) {
            EXPECT_TRUE(box.screen()->availableGeometry().contains(box.frameGeometry()));
            // The box may break the path into lines and drop its tail, so the breaks are taken out
            // and only the first 401 characters are required.
            EXPECT_TRUE(box.StdLabelTitle->text().remove('\n').startsWith(path));
        });
    }
}

TEST_F(MessageBox, OffersAnUncheckedCheckBoxUnderTheText)
{
    TMsgForm box;
    User.Script = [&](QDialog&) {
        SaveScreenshot(box.grab().toImage(), "message-check-box");
        // Holds in the second showing as well, although the first one left the check box ticked:
        // Execute has to clear it each time.
        EXPECT_FALSE(box.MsgCheck->isChecked());
        EXPECT_EQ(box.MsgCheck->pos(), box.StdLabelTitle->pos() + QPoint(0, box.StdLabelTitle->height() + 10));
        Click(box.MsgCheck);
        Click(box.BtnOk);
    };
    const QString text = LangStrings.GetTextFmt("Alert.ReducePixelDepth", "Photo");
    for (int showing = 0; showing < 2; ++showing) {
        EXPECT_EQ(box.Execute("Notification Message", text, mbOK | mbCancel, "Do not notify again"), mrOk);
        EXPECT_TRUE(box.MsgCheck->isChecked());
    }
}

TEST_F(MessageBox, SaveQuestionHasThreeAnswers)
{
    TSaveMsgForm box;
    EXPECT_EQ(box.BtnOk->Caption(), "Yes");
    const std::pair<TBmpButton*, int> cases[] = {{box.BtnOk, mrYes}, {box.BtnNo, mrNo}, {box.BtnCancel, mrCancel}};
    for (const auto& c : cases) {
        User.Script = [&](QDialog&) {
            if (c.second == mrYes)
                SaveScreenshot(box.grab().toImage(), "message-save");
            Click(c.first);
            EXPECT_FALSE(box.isVisible());
        };
        EXPECT_EQ(box.Execute("card.tvk"), c.second);
    }
}

TEST_F(MessageBox, BothKindsCentreOnTheActiveWindowAndStayAboveIt)
{
    QWidget window;
    window.setGeometry(50, 60, 500, 300);
    window.show();
    int shown = 0;
    User.Script = [&](QDialog& box) {
        ++shown;
        // The window's centre is (299, 209) and that of a box of 310 by 140 is (154, 69), so such
        // a box stands at (145, 140).
        EXPECT_EQ(box.pos() + box.rect().center(), window.geometry().center());
        EXPECT_EQ(box.windowHandle()->transientParent(), window.windowHandle());
    };
    for (const bool plain : {false, true}) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        plain ? ShowPlainMessage("Wizard Error!") : ShowError("Error.NoBorder");
    }
    EXPECT_EQ(shown, 2);
}

TEST_F(MessageBox, PlainBoxShowsPlainTextWithinTheScreen)
{
    const QString text = "<b>/" + QString(400, 'W');
    QString shown;
    User.Script = [&](QDialog& dialog) {
        const auto& box = dynamic_cast<QMessageBox&>(dialog);
        shown = box.text();
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_LE(box.width(), box.screen()->availableSize().width());
    };
    ShowPlainMessage(text);
    EXPECT_EQ(shown, text);
}

TEST_F(MessageBox, RunsItsOwnLoopBeforeAnyOtherWindowExists)
{
    SetModalRunner(nullptr);
    for (const auto& c : {std::pair(Qt::Key_Return, mrOk), std::pair(Qt::Key_Escape, mrCancel)}) {
        // Queued before the box is shown, because ShowMessageForm returns only after its own loop
        // has ended. The timer fires within that loop and finds the box as the active modal
        // widget.
        QTimer::singleShot(0, [&] { QTest::keyClick(QApplication::activeModalWidget(), c.first); });
        EXPECT_EQ(ShowMessageForm("Error", "Only OK"), c.second);
    }
}

} // namespace
