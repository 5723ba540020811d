/*
 * Tests the frame that dialogs share on a small sample form: its answers to buttons and keys,
 * dragging, hints, help and layout. Answer shows the form modally, runs a script while it is up
 * and gives mrNone if the script left it open. One form serves all the showings of a test, so
 * typed text, dimming and other settings carry over from one Answer to the next unless the test
 * changes them back. Hints come from the numbered lines that the fixture sets, found by a
 * control's HelpContext or the number given to ControlOnHint.
 */
#include "foundation/ui/StdForm.h"

#include "foundation/Errors.h"
#include "foundation/Hints.h"
#include "foundation/Settings.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Fixtures.h"

#include <QDir>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>

namespace {

class TSampleForm : public TStdTavikForm {
public:
    TSampleForm() : TStdTavikForm("URLForm")
    {
        setFixedSize(335, 199);
        HelpContext = 10;
        BtnOk->HelpContext = 20;
        Memo->setGeometry(20, 50, 140, 70);
        List->setGeometry(175, 50, 140, 70);
        ControlOnHint(List, 30);
        Box->setGeometry(20, 125, 140, 40);
        Entries->setGeometry(2, 2, 136, 36);
        // Comes last, when the child controls, made by the member initialisers before this body,
        // have their places and hint numbers.
        FormCreate();
    }

    void BtnOkClick() override { OkAction ? OkAction() : TStdTavikForm::BtnOkClick(); }

    /// Delete removes the current entry, as the dialogs with lists do; every key that comes by is noted.
    bool FormKeyDown(const QKeyEvent& key) override
    {
        Seen.append(QString("down %1%2").arg(key.key()).arg(isVisible() ? "" : " closed"));
        if (key.key() != Qt::Key_Delete)
            return TStdTavikForm::FormKeyDown(key);
        // Deleting the item also takes it out of the list, and with no current item this does
        // nothing. A second visit by the same key press would remove another entry.
        delete Entries->currentItem();
        return false; // The list may want it too.
    }
    bool FormKeyUp(const QKeyEvent& key) override
    {
        Seen.append(QString("up %1").arg(key.key()));
        return TStdTavikForm::FormKeyUp(key);
    }

    using TStdTavikForm::ButtonsPlaced;
    QPlainTextEdit* Memo = new QPlainTextEdit(this);
    QListWidget* List = new QListWidget(this);
    std::function<void()> OkAction;
    // Has to be declared before Entries, whose initialiser takes it as the parent. This puts
    // Entries one level below the form's other controls.
    QFrame* Box = new QFrame(this);
    QListWidget* Entries = new QListWidget(Box);
    QStringList Seen;
};

class DialogFrame : public TProgramTest {
protected:
    DialogFrame()
    {
        UseInstalledData();
        InfoBarLines = {"10;Address;Type the address of a web site.", "20;Accept", "21;Not yet", "30;Choose"};
        HintsEnabled = true;
        // Made here rather than in an initialiser, so that the data and the hint lines are set
        // before the form's constructor runs.
        Form = std::make_unique<TSampleForm>();
    }

    /// The dialog's answer to the script; mrNone when it stayed open.
    int Answer(const std::function<void()>& script)
    {
        bool open = false;
        User.Script = [&](QDialog&) {
            Form->Memo->setFocus();
            script();
            // Read before the showing ends; it decides whether ShowModal's result counts or mrNone
            // is returned.
            open = Form->isVisible();
        };
        const int result = Form->ShowModal();
        return open ? mrNone : result;
    }

    void Type(Qt::Key key) { QTest::keyClick(Form->windowHandle(), key); }

    TModalUser User;
    std::unique_ptr<TSampleForm> Form;
};

TEST_F(DialogFrame, AnswersByButtonsAndKeys)
{
    EXPECT_EQ(Answer([&] { Click(Form->BtnOk); }), mrOk);
    EXPECT_EQ(Answer([&] { Click(Form->BtnCancel); }), mrCancel);
    EXPECT_EQ(Answer([&] { Type(Qt::Key_Return); }), mrOk);
    EXPECT_EQ(Answer([&] { Type(Qt::Key_Enter); }), mrOk);
    EXPECT_EQ(Answer([&] { Type(Qt::Key_Escape); }), mrCancel);
    EXPECT_EQ(Answer([&] { Form->close(); }), mrCancel);
    EXPECT_EQ(Answer([&] { Type(Qt::Key_A); }), mrNone);
    // Exactly one letter: the memo had the focus for Return and Enter as well, and neither may
    // leave a line break in it.
    EXPECT_EQ(Form->Memo->toPlainText(), "a");
}

TEST_F(DialogFrame, EnterDoesWhatTheDialogsOwnOkDoes)
{
    Form->OkAction = [&] { Form->done(7); };
    EXPECT_EQ(Answer([&] { Type(Qt::Key_Return); }), 7);
    EXPECT_EQ(Answer([&] { Click(Form->BtnOk); }), 7);

    Form->OkAction = [] { throw EVorlanesError("failed"); };
    EXPECT_EQ(Answer([&] { Type(Qt::Key_Return); }), mrNone);
    EXPECT_EQ(Messages.Shown, QStringList("failed"));
}

TEST_F(DialogFrame, EnterNeedsAUsableOkButEscapeAlwaysCancels)
{
    Form->BtnOk->SetDimmed(true);
    EXPECT_EQ(Answer([&] { Type(Qt::Key_Return); }), mrNone);
    EXPECT_EQ(Answer([&] { Type(Qt::Key_Escape); }), mrCancel);
    Form->BtnOk->SetDimmed(false);
    Form->BtnOk->hide();
    EXPECT_EQ(Answer([&] { Type(Qt::Key_Return); }), mrNone);
}

TEST_F(DialogFrame, EscapeCancelsOnlyWhenPressedAndReleasedHere)
{
    EXPECT_EQ(Answer([&] { QTest::keyPress(Form->windowHandle(), Qt::Key_Escape); }), mrNone);
    // A showing of its own: the release must not pair up with the press that the one before left
    // unfinished.
    EXPECT_EQ(Answer([&] { QTest::keyRelease(Form->windowHandle(), Qt::Key_Escape); }), mrNone);
}

TEST_F(DialogFrame, EachKeyReachesTheDialogOnceOnItsWayToANestedControl)
{
    Form->Entries->addItems({"one", "two", "three"});
    Answer([&] {
        Form->Entries->setFocus();
        Form->Entries->setCurrentRow(0);
        Type(Qt::Key_Delete);
    });
    EXPECT_EQ(Form->Entries->count(), 2);
    // 16777223 is Qt::Key_Delete. One entry for each direction, and two rows left of three, show
    // that the key was not handled again at each level of nesting.
    EXPECT_EQ(Form->Seen, QStringList({"down 16777223", "up 16777223"}));
}

TEST_F(DialogFrame, EscapeReachesTheKeyHandlersBeforeTheDialogCloses)
{
    EXPECT_EQ(Answer([&] { Type(Qt::Key_Escape); }), mrCancel);
    EXPECT_EQ(Form->Seen, QStringList({"down 16777216", "up 16777216"}));
}

TEST_F(DialogFrame, IsDraggedByItsTopStrip)
{
    // At x 200, row 19 still grips and row 20 does not, so the strip is 20 pixels high there.
    const std::pair<QPoint, QPoint> cases[] = {{{200, 19}, {40, 25}}, {{12, 12}, {40, 25}}, {{200, 20}, {0, 0}}};
    for (const auto& [grip, travel] : cases) {
        const QPoint from = grip;
        QPoint moved;
        Answer([&] {
            const QPoint start = Form->pos();
            const QPoint target = Form->mapToGlobal(from) + QPoint(40, 25);
            PressMouse(Form.get(), from);
            MoveMouse(Form.get(), from + QPoint(10, 3));
            // Local points shift as the form moves. Once it has followed the first step of (10,
            // 3), the target lies (30, 22) from the grip instead of (40, 25), hence the fresh
            // mapping from the screen.
            MoveMouse(Form.get(), Form->mapFromGlobal(target));
            ReleaseMouse(Form.get(), Form->mapFromGlobal(target));
            MoveMouse(Form.get(), {5, 5});
            moved = Form->pos() - start;
        });
        EXPECT_EQ(moved, travel) << testing::PrintToString(grip);
    }
}

TEST_F(DialogFrame, InfoLineShowsTheHintOfWhatIsUnderThePointer)
{
    const auto hintOver = [&](const QWidget* control, QPoint point = {9, 9}) {
        MoveMouse(control, point);
        return Form->InfoBar->text();
    };
    Answer([&] {
        EXPECT_THAT(Form->InfoBar->text().toStdString(), testing::StartsWith("Address - "));
        EXPECT_EQ(hintOver(Form->List), "Choose");
        EXPECT_EQ(hintOver(Form->BtnOk), "Accept");
        Form->InfoBar->setText("untouched");
        EXPECT_EQ(hintOver(Form->BtnOk, {12, 12}), "untouched") << "a hint is shown once per control";
        Form->BtnOk->SetDimmed(true);
        // A dimmed control shows the line numbered one higher, 21 instead of 20, and dimming makes
        // the hint due again although the pointer has not left the button.
        EXPECT_EQ(hintOver(Form->BtnOk), "Not yet");
        EXPECT_EQ(hintOver(Form.get()), GetHintText(10));
    });
}

TEST_F(DialogFrame, F1OpensHelpOnTheLastHintWhenSwitchedOn)
{
    TBrowserStandIn browser;
    Settings::HelpFile = "/help/index.html";
    Answer([&] {
        LastHintId = 20;
        Type(Qt::Key_F1);
        Settings::ContextSensitiveHelp = true;
        Type(Qt::Key_F1);
        LastHintId = 0;
        Type(Qt::Key_F1);
        Settings::HelpFile.clear();
        Type(Qt::Key_F1);
    });
    // Of the four presses the first meets the switch off and the last has no help file. Those
    // between give an address with the hint's number and, for hint 0, one without.
    EXPECT_EQ(browser.Opened, QList<QUrl>({QUrl("file:///help/index.html#20"), QUrl("file:///help/index.html")}));
    EXPECT_THAT(Messages.Shown, testing::IsEmpty());

    browser.Starts = false;
    Settings::HelpFile = "/help/index.html";
    Answer([&] { Type(Qt::Key_F1); });
    EXPECT_THAT(Messages.Shown, testing::ElementsAre(QString("Error: No web browser could be started to show %1\r\n"
                                                             "Set BROWSER to the browser's program, or choose a "
                                                             "default web browser for the desktop")
                                                         .arg(QDir::toNativeSeparators("/help/index.html"))));
}

TEST_F(DialogFrame, LaysItselfOutAnewForEachShowing)
{
    EXPECT_EQ(Form->windowTitle(), "Go To Web Site");
    EXPECT_EQ(Form->StdLabelTitle->text(), "Select a URL:");
    QImage shown;
    const auto look = [&] { shown = Form->grab().toImage(); };
    Answer(look);
    SaveScreenshot(shown, "dialog-frame");
    const QPoint ok = Form->BtnOk->pos();
    EXPECT_EQ(Form->pos() + Form->rect().center(), Form->screen()->availableGeometry().center());
    EXPECT_EQ(Form->InfoPanel->geometry(), QRect(0, 184, 335, 15));
    EXPECT_EQ(shown.pixelColor(200, 2), QColor(0x6D, 0x6D, 0x6D));
    for (const int x : {0, 334})
        EXPECT_EQ(shown.pixelColor(x, 183), QColor(0x90, 0x90, 0x90)) << "band and curve rest on the info line";

    Form->setFixedSize(400, 300);
    Form->StdLabelTitle->setText("A title that is a good deal longer than the first one");
    Answer(look);
    EXPECT_EQ(shown.pixelColor(200, 2), Qt::white);
    // The form grew from 335 by 199 to 400 by 300, and OK moves by the same (65, 101) to keep its
    // distance from the lower right corner.
    EXPECT_EQ(Form->BtnOk->pos(), ok + QPoint(65, 101));

    Form->ButtonsPlaced = true;
    Form->BtnOk->move(5, 130);
    Answer(look);
    EXPECT_EQ(Form->BtnOk->pos(), QPoint(5, 130));
}

} // namespace
