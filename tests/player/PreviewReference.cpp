// Previews a card with a box that travels slowly to and fro, as the editor's Preview in Browser does, and takes a
// snapshot of its stage, so that the browser test can play the preview page and open the snapshot. The folder is
// VORLANES_PREVIEW_REFERENCE; it receives the preview in "html/", the address that the page was opened with in
// "opened.txt", the box's corner at every tick in "positions.txt" and the snapshot "shot.gif".

#include "document/PlayLoop.h"
#include "editor/Preview.h"
#include "editor/Snapshot.h"
#include "foundation/Files.h"
#include "tests/editor/EditorTest.h"

#include <QDir>

namespace {

class PreviewReference : public TEditorTest {};

TEST_F(PreviewReference, PreviewsAMovingBoxAndTakesASnapshot)
{
    const QString folder = qEnvironmentVariable("VORLANES_PREVIEW_REFERENCE");
    if (folder.isEmpty())
        GTEST_SKIP() << "VORLANES_PREVIEW_REFERENCE names no folder";
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));
    Settings::ApplicationDir = INSTALLATION_DIR;
    Settings::HtmlTemplate = INSTALLATION_DIR "Data/htmlTemp.htm";
    Settings::HtmlDir = folder + "/html";

    TItemBase* box = SetEnds(Place(MakeImage("box", {{20, 60}, {240, 30}, {440, 60}})), adtReturn, TItemBase::Endless);
    box->Speed = 1;
    Card.UpdateStage();

    const TBrowserStandIn browser;
    PreviewInBrowser(Card);
    ASSERT_EQ(browser.Opened.size(), 1);
    WriteFileBytes(folder + "/opened.txt", browser.Opened.first().toString().toUtf8());

    TPlayLoop loop(Card);
    loop.Start();
    QStringList positions;
    for (int tick = 0; tick <= 1000; ++tick) {
        if (tick > 0)
            loop.Tick();
        const QPoint corner = box->CurGraphic->Origin();
        positions.append(QString("%1,%2").arg(corner.x()).arg(corner.y()));
    }
    loop.Stop();
    WriteFileBytes(folder + "/positions.txt", positions.join('\n').toLatin1());

    Settings::TransparentColor = clLime;
    Card.CurStage->SetColor(clLime);
    Select(box);
    WriteSnapshot(Card, folder + "/shot.gif");
    EXPECT_THAT(Messages.Shown, IsEmpty());
}

} // namespace
