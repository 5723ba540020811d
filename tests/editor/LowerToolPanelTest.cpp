#include "editor/ui/CastStrip.h"
#include "editor/ui/Main.h"
#include "foundation/Hints.h"
#include "foundation/Settings.h"
#include "foundation/ui/Gadgets.h"
#include "tests/support/Cards.h"
#include "tests/support/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace {

using enum TUndoAction;
using testing::ElementsAre;
using testing::IsEmpty;

/// The main window with an image, an animation on a path and a text on a meadow.
class LowerToolPanel : public TCardTest {
protected:
    LowerToolPanel()
    {
        Form = std::make_unique<TMainForm>();
        WriteMedia();
        WriteLibraryMedia();
        Form->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        EXPECT_TRUE(QTest::qWaitFor([this] { return Card().EditMode == emEditing; }));
    }

    template <class TControl = QWidget>
    TControl* Find(const char* name) const
    {
        TControl* control = Form->findChild<TControl*>(name);
        EXPECT_TRUE(control) << name;
        return control;
    }

    TOpenCard& Card() const { return Form->Card; }
    TCastStrip* Cast() const { return Find<TCastStrip>("CastPanel"); }

    void BuildBanner()
    {
        Card().CurStage->SetImageAndRedraw(Card().Magazine(mkImage).MagazineFolder, "meadow");
        Image = Place(MakeImage("apple", {{420, 80}}));
        Anim = Place(MakeAnim("bird", 6, {{50, 45}, {140, 140}, {220, 55}}));
        Text = Place(MakeText({"Fresh apples"}, {{300, 100}}));
        Card().UpdateStage();
    }

    void Select(TItemBase* item)
    {
        Card().SelectItem(item);
        Card().SelPart = item ? spPicture : spBackground;
        Card().UpdateStage();
        Card().View.UpdatePropPanels();
    }

    std::vector<TUndoAction> TakeUndo()
    {
        const std::vector<TUndoAction> actions = Card().UndoList.Actions();
        Card().UndoList.clear();
        return actions;
    }

    /// Types into a box as the keyboard does, key by key.
    void TypeInto(QComboBox* box, const QString& keys)
    {
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), keys);
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(Form->windowHandle(), key, modifiers);
    }

    QString LowerPanelShot() const { return {}; }

    std::unique_ptr<TMainForm> Form;
    TItemBase* Image = nullptr;
    TItemBase* Anim = nullptr;
    TItemBase* Text = nullptr;
};

TEST_F(LowerToolPanel, ShowsThePanelsOfTheSelectionWithNothingCutOff)
{
    BuildBanner();
    const QSize minimum = Form->minimumSizeHint().expandedTo(Form->minimumSize());
    const struct {
        const char* Name;
        TItemBase* TItemBase::*Unused;
        TItemBase* Selected;
        QStringList Shown;
    } cases[] = {
        {"image", nullptr, Image, {"ImgPropPanel"}},
        {"animation", nullptr, Anim, {"AnimPropPanel", "PathPropPanel"}},
        {"text", nullptr, Text, {"TextPropPanel"}},
        {"stage", nullptr, nullptr, {"BkgdPropPanel"}},
    };
    for (const auto& c : cases) {
        Select(c.Selected);
        for (const QSize size : {QSize(Settings::FormWidth, Settings::FormHeight), minimum}) {
            Form->resize(size);
            QTest::qWait(20);
            QStringList shown;
            for (const char* panel :
                 {"ImgPropPanel", "AnimPropPanel", "TextPropPanel", "BkgdPropPanel", "PathPropPanel"}) {
                if (Find(panel)->isVisible())
                    shown.append(panel);
            }
            EXPECT_EQ(shown, c.Shown) << c.Name;
            QWidget* lower = Find("LowerToolPanel");
            for (const QWidget* control : lower->findChildren<QWidget*>()) {
                if (!control->isVisible() || control->objectName() == "CastTile")
                    continue;
                const QRect place(control->mapTo(Form.get(), QPoint()), control->size());
                EXPECT_TRUE(Form->rect().contains(place))
                    << c.Name << ": " << qPrintable(control->objectName()) << " at " << size.width();
            }
            const QRect properties(Find("PropPanel")->pos(), Find("PropPanel")->size());
            EXPECT_FALSE(Find("PathPropPanel")->isVisible() && Find("PathPropPanel")->geometry().intersects(properties))
                << c.Name;
            const bool small = size == minimum;
            SaveScreenshot(lower->grab().toImage(), QString("lower-panel-%1%2").arg(c.Name, small ? "-minimum" : ""));
        }
    }
}

} // namespace
