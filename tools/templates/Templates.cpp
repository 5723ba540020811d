/*
 * Supplies the list of templates, each a description tied to a function that builds the card for
 * the size given there. Such a function works scene by scene: it opens a scene, sets its stage,
 * adds the items and hangs actions on their click or timed events. Coordinates are stage pixels
 * for that one size, so a changed size in the list calls for new points in the function. Scenes
 * refer to each other by name alone, so a renamed scene must be renamed in the GoTo calls too.
 */
#include "document/ItemText.h"
#include "document/TextMeasurer.h"
#include "tools/templates/TemplateKit.h"

// The templates that the installation offers. Together they show every text effect, each kind of motion path, timed
// and click events with sounds and scene changes, and the common banner sizes.

namespace {

// Red goes into the lowest byte and blue into the third, so Rgb(0xFF, 0xC8, 0x20) is 0x20C8FF.
// Each part has to stay within 0 to 255, or it spills into its neighbour.
constexpr TColor Rgb(int red, int green, int blue)
{
    return (blue << 16) | (green << 8) | red;
}

constexpr TColor Gold = Rgb(0xFF, 0xC8, 0x20);
constexpr TColor Cherry = Rgb(0xC8, 0x10, 0x30);
constexpr TColor Ink = Rgb(0x10, 0x20, 0x60);
constexpr TColor Cream = Rgb(0xFF, 0xF6, 0xE0);
constexpr TColor Sky = Rgb(0x9C, 0xD4, 0xFF);
constexpr TColor Plum = Rgb(0x6A, 0x2C, 0x91);
constexpr TColor Lilac = Rgb(0xE8, 0xDC, 0xF4);
constexpr TColor Sea = Rgb(0x20, 0x70, 0xB0);

void BigSale(TTemplateCard& card)
{
    card.FirstScene("Sale");
    card.Background(Cherry);
    card.Border(Gold, 2);
    TItemBase* title = card.Text({"BIG SALE!"}, 22, Gold, teBlink, {{90, 30}}, pkOnce, fsBold);
    // Four points lack a last node, so (375, 24), halfway between the last two, is put in before
    // (400, 18).
    TItemBase* gift = card.Image("gift", 44, {{250, 30}, {300, 18}, {350, 30}, {400, 18}}, pkBackAndForth);
    card.Text({"Click for 50% off"}, 11, clWhite, {}, {{380, 48}});
    card.Play(card.OnClick(gift), "pop");
    // The action keeps only the scene's name, so it can point to "Thanks" before that scene is
    // added. It follows the sound in the same click list.
    card.GoTo(card.OnClick(gift), "Thanks");
    card.Play(card.OnClick(title), "pop");
    card.GoTo(card.OnClick(title), "Thanks");

    card.AddScene("Thanks");
    card.Background(Gold);
    card.Text({"Thank you - see you in the shop!"}, 16, Cherry, teTypeWriter, {{234, 30}});
    TItemBase* star = card.Image("star", 40, {{30, 30}});
    card.GoToUrl(card.OnClick(star), "http://www.example.com/sale");
}

void SkyscraperOffer(TTemplateCard& card)
{
    card.FirstScene("Offer");
    card.Background(Sky, "sunsetback");
    TItemBase* today = card.Text({"TODAY", "ONLY"}, 20, Cherry, teElastic, {{80, 60}}, pkOnce, fsBold);
    // Y grows downwards, so the balloon starts near the foot of the 600 pixel stage and rises to
    // 140 before it turns back.
    card.Image("balloon", 64, {{80, 560}, {60, 400}, {100, 250}, {80, 140}}, pkBackAndForth);
    TItemBase* price = card.Text({"$9.99"}, 24, Ink, teShrink, {{80, 200}}, pkOnce, fsBold);
    card.Logo({{80, 540}});
    // A hidden item's own events wait with it: the headline brings the price.
    card.Hide(card.At(price, 0), price);
    // The preview of this stage has moments at ticks 20, 40, 60, 80 and 100, so only the first
    // comes before the price is shown.
    card.Show(card.At(today, 30), price);
    card.Play(card.At(today, 30), "chime");
    card.GoToUrl(card.OnClick(price), "http://www.example.com/offer");
}

void BoxOffer(TTemplateCard& card)
{
    card.FirstScene("Offer");
    card.Background(Cream, "stripetile", tsTile);
    card.Border(Plum, 3);
    card.Text({"The new", "Gift Box"}, 22, Plum, teTypeWriter, {{150, 50}}, pkOnce, fsBold);
    TItemBase* gift = card.Image("gift", 0, {{150, 150}});
    // The path runs round the box's middle at (150, 150); as a closed loop of four points it gets
    // (150, 95) again as its last node.
    card.Image("star", 32, {{150, 95}, {235, 150}, {150, 205}, {65, 150}}, pkClosedLoop);
    card.Text({"Click the box"}, 12, Ink, teBlink, {{150, 228}});
    card.Play(card.OnClick(gift), "fanfare");
    card.GoTo(card.OnClick(gift), "Open");

    card.AddScene("Open");
    card.Background(Plum);
    card.Text({"Yours for $19"}, 22, Gold, teShrink, {{150, 60}}, pkOnce, fsBold);
    card.Anim("sparkle", 6, 0, {{150, 150}});
    TItemBase* back = card.Text({"Back"}, 12, clWhite, {}, {{150, 225}});
    card.GoTo(card.OnClick(back), "Offer");
}

void ProductLaunch(TTemplateCard& card)
{
    card.FirstScene("Launch");
    card.Background(clWhite, "meadowback");
    // The car is scaled to 60 pixels wide, so at -40 its right edge is at -10, and at 800 its left
    // edge is at 770, past the 728 pixel stage: each repeat begins and ends out of sight.
    card.Image("car", 60, {{-40, 58}, {380, 58}, {800, 58}}, pkRepeat);
    TItemBase* words = card.Text({"The new model is here"}, 20, Ink, TeTolaat, {{364, 24}}, pkOnce, fsBold);
    card.Logo({{680, 45}});
    card.Play(card.At(words, 40), "boing");
    card.Tint(card.At(words, 80), Sky);
    card.GoToUrl(card.OnClick(words), "http://www.example.com/launch");
}

void HomePage(TTemplateCard& card)
{
    card.FirstScene("Home");
    card.Background(Lilac, "dottile", tsTile);
    card.Image("house", 60, {{60, 45}});
    card.Image("tree", 60, {{130, 45}});
    TItemBase* name = card.Text({"Visit my home page"}, 22, Plum, {}, {{400, 30}}, pkOnce, fsBold);
    card.Text({"Photos, stories and news every week"}, 12, Ink, teTypeWriter, {{400, 66}});
    card.Image("arrow", 32, {{620, 45}, {660, 45}}, pkBackAndForth);
    card.GoToUrl(card.OnClick(name), "http://www.example.com/");
}

void ElegantCard(TTemplateCard& card)
{
    card.FirstScene("Card");
    card.Background(Ink);
    card.Text({"Quietly beautiful"}, 18, Gold, teShrink, {{170, 30}}, pkOnce, fsItalic, "Times New Roman");
    card.Image("cloud", 32, {{330, 20}, {440, 26}}, pkBackAndForth);
    card.Logo({{400, 30}});
}

void WinterNight(TTemplateCard& card)
{
    card.FirstScene("Night");
    card.Background(Ink, "nightback");
    card.Anim("sparkle", 6, 40, {{60, 80}, {40, 300}, {80, 500}}, pkBackAndForth);
    card.Text({"Happy", "Holidays"}, 18, clWhite, TeTolaat, {{60, 180}}, pkOnce, fsBold, "Times New Roman");
    TItemBase* star = card.Image("star", 48, {{60, 40}, {90, 60}, {60, 80}, {30, 60}}, pkClosedLoop);
    card.Play(card.OnClick(star), "chime");
    card.Tint(card.OnClick(star), Plum);
}

void SummerSun(TTemplateCard& card)
{
    card.FirstScene("Summer");
    card.Background(Sky);
    TItemBase* sun = card.Image("sun", 50, {{30, 30}, {200, 30}}, pkBackAndForth);
    card.Text({"Hello summer"}, 16, Cherry, teElastic, {{150, 30}}, pkOnce, fsBold);
    card.Play(card.At(sun, 60), "boing");
    // Leads to the beach without a click. At this size the preview holds one moment, (468 + 6) /
    // (234 + 6) = 1, taken at tick 60, so it shows the first scene.
    card.GoTo(card.At(sun, 200), "Beach");

    card.AddScene("Beach");
    card.Background(Rgb(0xF4, 0xE0, 0xA0));
    // At 40 pixels wide the ball just touches the edges at both ends: 20 - 20 = 0 and 214 + 20 =
    // 234, the stage's width.
    card.Anim("ball", 8, 40, {{20, 30}, {214, 30}}, pkRepeat);
    TItemBase* again = card.Text({"Again!"}, 14, Sea, teBlink, {{117, 30}}, pkOnce, fsBold);
    card.GoTo(card.OnClick(again), "Summer");
}

void PartyTime(TTemplateCard& card)
{
    card.FirstScene("Party");
    card.Background(Plum);
    TItemBase* ball = card.Anim("ball", 8, 0, {{60, 200}, {125, 60}, {190, 200}}, pkBackAndForth);
    card.Text({"PARTY", "TIME"}, 26, Gold, teElastic, {{125, 110}}, pkOnce, fsBold);
    TItemBase* pinwheel = card.Anim("pinwheel", 8, 48, {{210, 40}});
    // The ball serves as the clock for the scene: its events hold the pinwheel still from tick 100
    // to 160 and tint the stage from 120 to 240, then back to Plum. The tick says when an action
    // runs, not the order of these calls.
    card.Play(card.At(ball, 10), "fanfare");
    card.Freeze(card.At(ball, 100), pinwheel);
    card.Resume(card.At(ball, 160), pinwheel);
    card.Tint(card.At(ball, 120), Cherry);
    card.Tint(card.At(ball, 240), Plum);
    card.Play(card.OnClick(pinwheel), "boing");
}

void Birthday(TTemplateCard& card)
{
    card.FirstScene("Cake");
    card.Background(Lilac, "ginghamtile", tsTile);
    card.Border(Cherry, 4);
    TItemBase* candle = card.Anim("candle", 6, 0, {{168, 190}});
    card.Text({"Happy Birthday!"}, 24, Cherry, TeTolaat | teBlink, {{168, 60}}, pkOnce, fsBold);
    card.Image("heart", 40, {{168, 110}, {268, 150}, {168, 250}, {68, 150}}, pkClosedLoop);
    TItemBase* wish = card.Text({"Click the candle and make a wish"}, 11, Ink, {}, {{168, 258}});
    card.Play(card.OnClick(candle), "chime");
    card.Hide(card.OnClick(candle), wish);
    // The balloon is not on the scene until the click; the action holds it. Its two points become
    // a straight path through (300, 150).
    card.Bring(card.OnClick(candle), card.NewImage("balloon", 64, {{300, 260}, {300, 40}}));
}

void FishTank(TTemplateCard& card)
{
    card.FirstScene("Tank");
    card.Background(Sea);
    TItemBase* fish = card.Image("fish", 40, {{30, 30}, {240, 22}, {440, 32}}, pkBackAndForth);
    TItemBase* other = card.Image("fish/o2s1c2", 30, {{430, 40}, {30, 44}}, pkRepeat);
    TItemBase* hint = card.Text({"Catch a fish!"}, 14, clWhite, teBlink, {{234, 30}}, pkOnce, fsBold);
    card.Play(card.OnClick(fish), "boing");
    card.Hide(card.OnClick(fish), fish);
    // The fish can't bring itself back once a click has hidden it, so the event at tick 150
    // belongs to the other one.
    card.Show(card.At(other, 150), fish);
    card.Play(card.OnClick(other), "pop");
    card.GoTo(card.OnClick(other), "Caught");
    card.Hide(card.At(hint, 100), hint);

    card.AddScene("Caught");
    card.Background(Gold);
    TItemBase* done = card.Text({"Got one! Click to play again"}, 16, Sea, teTypeWriter, {{234, 30}});
    card.GoTo(card.OnClick(done), "Tank");
}

void ClubNews(TTemplateCard& card)
{
    card.FirstScene("News");
    card.Background(Gold);
    card.Border(Ink, 2);
    // 62 is the middle of the 125 pixel stage, rounded down; at side 48 the pinwheel covers 38 to
    // 86 across.
    card.Anim("pinwheel", 8, 48, {{62, 40}});
    TItemBase* news = card.Text({"Club", "news"}, 14, Ink, teTypeWriter, {{62, 92}}, pkOnce, fsBold);
    card.GoToUrl(card.OnClick(news), "http://www.example.com/club");
}

void BirdSong(TTemplateCard& card)
{
    card.FirstScene("Sky");
    card.Background(Sky, "meadowback");
    // The nodes lie left and right; the controls at y 12 and 40 bend the way out upwards and the
    // way back downwards, which makes a loop instead of a line.
    TItemBase* bird = card.Anim("bird", 6, 36, {{20, 24}, {117, 12}, {214, 24}, {117, 40}}, pkClosedLoop);
    card.Text({"Tweet!"}, 14, Cherry, teBlink, {{190, 44}}, pkOnce, fsBold);
    card.Play(card.OnClick(bird), "chime");
    card.Freeze(card.OnClick(bird), bird);
    card.Resume(card.At(bird, 80), bird);
}

void NewsTicker(TTemplateCard& card)
{
    card.FirstScene("Ticker");
    card.Background(clWhite);
    card.Border(Plum, 1);
    // The points lie 232 pixels past the right edge and 240 past the left of the 468 pixel stage.
    // A point being the item's middle, a line up to 464 pixels wide starts and ends out of view; a
    // longer text needs points further out.
    card.Text({"Today: the new timetable is out - read it on our pages"}, 14, Plum, {}, {{700, 30}, {-240, 30}},
              pkRepeat, fsBold);
    TItemBase* arrow = card.Image("arrow", 30, {{20, 30}});
    card.GoToUrl(card.OnClick(arrow), "http://www.example.com/news");
    card.Play(card.At(arrow, 5), "click");
}

} // namespace

// File names both the project and the picture, so it must be unique, or a later template
// overwrites an earlier one. Name and Description each fill one line of Templates.txt, so neither
// can hold a line break. The records are written there in this order.
std::vector<TTemplateSpec> TemplateSpecs()
{
    return {
        {"Big Sale", "A flashing sale banner: a click on the gift plays a sound and thanks the visitor.", "BigSale",
         468, 60, BigSale},
        {"Skyscraper Offer", "A tall offer with a balloon that rises and a price that pops up.", "SkyscraperOffer", 160,
         600, SkyscraperOffer},
        {"Box Offer", "A square offer: a star circles the box, and a click opens it with a fanfare.", "BoxOffer", 300,
         250, BoxOffer},
        {"Product Launch", "A wide leaderboard with a car driving by and a waving line of text.", "ProductLaunch", 728,
         90, ProductLaunch},
        {"Home Page", "A quiet banner for your home page, with a pointing arrow.", "HomePage", 728, 90, HomePage},
        {"Elegant Card", "Dark blue and gold, with a zooming line and room for your logo.", "ElegantCard", 468, 60,
         ElegantCard},
        {"Winter Night", "Stars twinkle over a night sky; a click on the star rings a chime.", "WinterNight", 120, 600,
         WinterNight},
        {"Summer Sun", "A small banner: the sun rolls along, then it is off to the beach.", "SummerSun", 234, 60,
         SummerSun},
        {"Party Time", "Bouncing balls, a pinwheel and a fanfare, with colours that change.", "PartyTime", 250, 250,
         PartyTime},
        {"Birthday", "A cake with a candle to click, a heart going round and a balloon that flies.", "Birthday", 336,
         280, Birthday},
        {"Fish Tank", "Fish swim to and fro; catch one with a click.", "FishTank", 468, 60, FishTank},
        {"Club News", "A small button banner that types out your news.", "ClubNews", 125, 125, ClubNews},
        {"Bird Song", "A bird circles over the meadow and sings when clicked.", "BirdSong", 234, 60, BirdSong},
        {"News Ticker", "A line of news runs across the banner, again and again.", "NewsTicker", 468, 60, NewsTicker},
    };
}
