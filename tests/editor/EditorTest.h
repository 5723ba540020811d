/*
 * Lets tests edit and play a card without a window. TEditorTest joins an open card to a view that
 * records what it is told to show, to dialogs that answer as the test has set them, and to a
 * playback that reads its time from a plain number. Tests act through the card, the mouse or the
 * ticks and then read the recorded view, the painted stage, the undo entries or the saved file.
 * The using lines at the end let them write undo actions and matchers without a prefix.
 */
#pragma once

#include "editor/CardFile.h"
#include "editor/OpenCard.h"
#include "editor/Playback.h"
#include "editor/StageMouse.h"
#include "foundation/Settings.h"
#include "tests/support/Cards.h"

#include <QFile>

/// Remembers what a window would show.
struct TRecordedView final : TCardView {
    void ShowStage() override { ++StagesShown; }
    std::optional<QPoint> PointerOnStage() const override { return Pointer; }
    void ShowCaption(const QString& caption) override { Caption = caption; }
    void ShowFrame(int frame) override { Frame = frame; }
    void ShowHint(int id) override { Hint = id; }
    void ShowPopup(const TPopupRequest& popup) override { Popups.push_back(popup); }

    int StagesShown = 0;
    // Left empty, it stands for a pointer that is not on the stage.
    std::optional<QPoint> Pointer;
    QString Caption;
    int Frame = 0;
    int Hint = 0;
    // Popups are all kept in order, while the caption, frame and hint keep only the latest value.
    std::vector<TPopupRequest> Popups;
};

/// Answers every dialog as it is told to, and notes which were opened.
struct TScriptedDialogs final : TCardDialogs {
    // Changes text items only, and only when accepting. Other graphics keep their content, and the
    // dialog is still noted.
    bool EditMedia(TGfxItemBase& graphic) override
    {
        if (auto* text = dynamic_cast<TItemText*>(&graphic)) {
            TextOnOpening = text->Lines;
            if (Accept)
                text->Lines = QStringList("Typed");
        }
        return Answer("media");
    }
    bool HasMediaEditor() const override { return MediaEditor; }
    std::vector<TChosenMedium> ChooseMedia(TMediaKind) override
    {
        return Answer("magazine") ? Media : std::vector<TChosenMedium>();
    }
    // The name is filled in even when the answer is no, so a caller that ignores the result shows
    // up in a test. The colour, sound, address and path dialogs do the same.
    bool ChooseBackground(QString& name) override
    {
        name = "ring";
        return Answer("background");
    }
    bool ChooseColor(TColor& color) override
    {
        color = clBlue;
        return Answer("color");
    }
    // An event at tick 2 is noted as "event 2", and a null event as "events".
    bool EditEvents(TItemBase&, TTimeActions* event) override
    {
        return Answer(event ? "event " + QString::number(event->Tick()) : "events");
    }
    bool ChooseSound(QString& name) override
    {
        name = Sound;
        return Answer("sound");
    }
    bool ChosenSoundLooped() const override { return SoundLooped; }
    bool EditURL(QString& url, QString& frame, bool& relative) override
    {
        url += "example.com";
        frame = "_top";
        relative = true;
        return Answer("url");
    }
    bool AddUserActions(TItemBase&) override { return Answer("new user event"); }
    bool EditUserEvents(TItemBase&) override { return Answer("user events"); }
    bool EditSceneEvents() override { return Answer("scene events"); }
    bool ChoosePathFile(bool forSaving, QString& file) override
    {
        file = PathFile;
        return Answer(forSaving ? "save path" : "load path");
    }

    bool Answer(const QString& dialog)
    {
        Opened.append(dialog);
        return Accept;
    }

    bool Accept = true;
    bool MediaEditor = true;
    QString Sound = "beep.wav";
    QString PathFile;
    bool SoundLooped = false;
    std::vector<TChosenMedium> Media;
    /// The lines that the text dialog was last given.
    QStringList TextOnOpening;
    QStringList Opened;
};

/// A new card of 468 by 120 in the editor, without a window, on a clock that only the test moves.
class TEditorTest : public TCardTest {
protected:
    TEditorTest()
    {
        // Hands the dialogs over to the card, which deletes them. The pointer kept here is only
        // for setting them up and reading them.
        Card.Dialogs.reset(Dialogs);
        Card.ClearCard();
        Card.SetEditMode(emEditing);
        Playback.Clock = [this] { return Now; };
    }

    TItemBase* Select(TItemBase* item)
    {
        // Selects the picture as the part and repaints, so that Shown sees the selection.
        Card.SelectItem(item);
        Card.SelPart = spPicture;
        Card.UpdateStage();
        return item;
    }

    /// Presses on the first point, moves through the others and lets go on the last.
    void Gesture(const std::vector<QPoint>& points, Qt::MouseButton button = Qt::LeftButton)
    {
        // The pointer arrives with no button down, as a real one would. A single point makes a
        // plain click.
        Mouse.MouseMove(points.front(), false);
        Mouse.MouseDown(button, points.front());
        for (size_t i = 1; i < points.size(); ++i)
            Mouse.MouseMove(points[i], button == Qt::LeftButton);
        Mouse.MouseUp(button, points.back());
    }

    /// The card file as saving would write it now.
    QByteArray CardDat()
    {
        const QString path = Root + CardFileName;
        WriteCardFile(Card, path);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    void DoubleClick(QPoint point)
    {
        // Plays the whole series: a full click, the double click, then a second press marked as
        // belonging to it and its release.
        Gesture({point});
        Mouse.DblClick();
        Mouse.MouseDown(Qt::LeftButton, point, true);
        Mouse.MouseUp(Qt::LeftButton, point);
    }

    void RunTicks(int ticks)
    {
        for (; ticks > 0; --ticks) {
            // The clock must move before the call, as playback reads the time from it. Three ticks
            // take it from 1000 to 1000 plus three times PlayTimer.
            Now += Settings::PlayTimer;
            Playback.PlayTimerTimer();
        }
    }

    // Reads the stage as it was last painted. After a direct change to the card, UpdateStage has
    // to come first.
    QColor Shown(QPoint point) const { return Card.Painter.StageCanvas.pixelColor(point); }
    /// The undo entries since the last time that they were taken.
    std::vector<TUndoAction> TakeUndo()
    {
        const std::vector<TUndoAction> actions = Card.UndoList.Actions();
        Card.UndoList.clear();
        return actions;
    }

    // The order matters: the card refers to the view, the playback to the card and the mouse to
    // both, so each must be made after what it uses.
    TRecordedView View;
    TScriptedDialogs* const Dialogs = new TScriptedDialogs;
    TOpenCard Card{View};
    TPlayback Playback{Card};
    TStageMouse Mouse{Card, Playback};
    qint64 Now = 1000;
};

using testing::ElementsAre;
using testing::IsEmpty;
using enum TUndoAction;
