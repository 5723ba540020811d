/*
 * Loads the shared button and path-end pictures, registers the item classes under their names and
 * sets up the text defaults. ItemObjectsInit has to run before an item draws its buttons or asks
 * for its path-end rectangle, as both use these pictures; ItemObjectsDone releases them.
 */
#include "document/ItemObjects.h"

#include "document/ItemBase.h"
#include "document/ItemImage.h"
#include "document/Japanese.h"
#include "document/SceneUnit.h"
#include "document/TextMeasurer.h"
#include "foundation/InterfaceBitmaps.h"

namespace {

std::unique_ptr<TMaskedBitmap> LoadStagePictures(std::initializer_list<const char*> groups, int picturesPerGroup)
{
    auto list = std::make_unique<TMaskedBitmap>();
    for (const char* group : groups) {
        for (int number = 1; number <= picturesPerGroup; ++number) {
            // Frames are stored group by group, so with 4 per group "inter2" becomes frame 4 + 1 =
            // 5.
            const QImage picture = LoadInterfaceBitmap(QString("studio\\instage\\%1%2").arg(group).arg(number));
            list->AddFrames(picture, picture.width(), picture.height(), clLime);
        }
    }
    return list;
}

} // namespace

void ItemObjectsInit()
{
    // The groups follow the order of SideButtons.
    ButtonImages = LoadStagePictures({"motion", "inter", "event"}, 4);
    PathEndImages = LoadStagePictures({"loop", "cycle", "once", "return"}, 3);

    ClassRegistry.Add<TItemBase>("TItemBase");
    ClassRegistry.Add<TItemImage>("TItemImage");
    ClassRegistry.Add<TItemAnim>("TItemAnim");
    ClassRegistry.Add<TItemJapText>("TItemJapText");
    ClassRegistry.Add<TItemText>("TItemText");
    ClassRegistry.Add<TTimeActions>("TTimeActions");
    LoadTextDefaults();
}

void ItemObjectsDone()
{
    ButtonImages.reset();
    PathEndImages.reset();
    SetTextMeasurer(nullptr); // Its fonts must go before the application object does.
}
