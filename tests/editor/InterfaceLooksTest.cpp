#include "editor/ui/AboutFormUnit.h"
#include "editor/ui/ActionFormUnit.h"
#include "editor/ui/EditEventsUnit.h"
#include "editor/ui/ListFormUnit.h"
#include "editor/ui/Main.h"
#include "editor/ui/StatFormUnit.h"
#include "editor/ui/TextFormUnit.h"
#include "editor/ui/TransColorUnit.h"
#include "editor/ui/URLFormUnit.h"
#include "foundation/ui/MsgFormUnit.h"
#include "tests/support/Cards.h"
#include "tests/support/Looks.h"

namespace {

using testing::IsEmpty;
using testing::Not;

/// The program's windows with the installation's pictures, outside the wizard (whose purple windows its own tests
/// look at): the main window with the property panel of each kind of item made, and every dialog.
class InterfaceLooks : public TCardTest {
protected:
    InterfaceLooks()
    {
        WriteLibraryMedia();
        Search.Setup();
        Card.Media.Sounds.ImportFiles({WriteFile("In/bell.wav", PcmWave(1, 16, 11025, 2205))});
        Items = {Place(MakeImage("apple")), Place(MakeAnim("bird", 6)), Place(MakeText({"Sale"})), nullptr};
        // With its effects on, so that their labels are active ones (the dimmed ones are inactive, as their boxes).
        TextOf(Items[2]).EffectsEnabled = true;
        for (TItemBase* item : Items)
            Select(item);
    }

    /// An item, or the background for none, with its property panel.
    void Select(TItemBase* item)
    {
        Card.SelectItem(item);
        Card.SelPart = item ? spPicture : spBackground;
        Card.View.UpdatePropPanels();
    }

    std::vector<TItemBase*> Items;

    TMainForm Main;
    TOpenCard& Card = Main.Card;
    TListForm List{Card};
    TNewActionForm NewAction{Card, List};
    TEditEventsForm Events{Card, NewAction};
    TTextForm Text;
    TURLForm Url;
    TTransColorForm TransparentColor;
    TStatForm Statistics;
    TAboutForm About;
    TMsgForm Message;
    TSaveMsgForm SaveMessage;
    TSoundForm SoundLibrary;
    TSEMainForm Search;
};

TEST_F(InterfaceLooks, EveryCaptionStandsOutFromItsButtonInEveryState)
{
    const std::pair<const char*, QWidget*> windows[] = {
        {"main window", &Main},
        {"chooser", &List},
        {"new action", &NewAction},
        {"events", &Events},
        {"text", &Text},
        {"web address", &Url},
        {"transparent colour", &TransparentColor},
        {"statistics", &Statistics},
        {"about", &About},
        {"message", &Message},
        {"save message", &SaveMessage},
        {"import", &Main.Magazines.Plain()},
        {"image magazine", &Main.Magazines.Images()},
        {"animation magazine", &Main.Magazines.Anims()},
        {"sound magazine", &Main.Magazines.Sounds()},
        {"sound library", &SoundLibrary},
        {"library search", &Search},
    };
    for (TItemBase* item : Items) {
        SCOPED_TRACE(item ? item->Name.toStdString() : "background");
        Select(item);
        EXPECT_THAT(FaintTexts(Main), IsEmpty());
    }
    for (const auto& [name, window] : windows) {
        SCOPED_TRACE(name);
        // Shown, a magazine selects its first entry and gives its info texts.
        window->show();
        EXPECT_THAT(CaptionContrasts(*window), Not(IsEmpty()));
        EXPECT_THAT(FaintCaptions(*window), IsEmpty());
        EXPECT_THAT(FaintTexts(*window), IsEmpty());
        window->hide();
    }
}

} // namespace
