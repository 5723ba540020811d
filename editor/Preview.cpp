/*
 * Shows the open card in a browser by writing a package and a script into the HTML folder and
 * opening a page that is told where the script is. The script is built from a real export into a
 * scratch folder, whose text and media files are read into one JSON object before the folder goes.
 */
#include "editor/Preview.h"

#include "editor/Export.h"
#include "editor/OpenCard.h"
#include "foundation/Errors.h"
#include "foundation/Files.h"
#include "foundation/Messages.h"
#include "foundation/Settings.h"
#include "foundation/WebPage.h"
#include "foundation/WorkFolder.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString PreviewBase = QStringLiteral("upload_file");

QString InHtmlDir(const QString& name)
{
    return WithTrailingSlash(Settings::HtmlDir) + name;
}

QString MediaType(const QString& file)
{
    // BuildPreviewScript collects only .gif and .au files, so what is not a GIF is audio. Its name
    // filter ignores case, and this test must do the same.
    return file.endsWith(".gif", Qt::CaseInsensitive) ? "image/gif" : "audio/basic";
}

} // namespace

QString PreviewPackageFile()
{
    return InHtmlDir(PreviewBase + ".prv");
}

QString PreviewScriptFile()
{
    return InHtmlDir(PreviewBase + ".js");
}

QUrl PreviewPageAddress(const QString& scriptFile)
{
    QUrl page = QUrl::fromLocalFile(MatchPathCase(Settings::ApplicationDir + "Data/preview.html"));
    // Encoded in full, so that a space or a # in the folder name cannot alter the script's address
    // within the fragment.
    page.setFragment(QUrl::fromLocalFile(scriptFile).toString(QUrl::FullyEncoded), QUrl::StrictMode);
    return page;
}

QByteArray BuildPreviewScript(TCardHost& card)
{
    // The export writes the parameter text and converts the media; its files are read back and the folder goes.
    const TScratchFolder scratch;
    const QString base = scratch.Path + PreviewBase;
    TExport(card).ExportProject(base);
    const TExportPaths paths = CalcFileForExport(base);

    QJsonObject media;
    const QDir folder(paths.Folder);
    for (const QString& name : folder.entryList({"*.gif", "*.au"}, QDir::Files)) {
        const QByteArray bytes = ReadFileBytes(folder.filePath(name));
        media[name] = QString("data:%1;base64,%2").arg(MediaType(name), QString::fromLatin1(bytes.toBase64()));
    }
    QJsonObject preview;
    preview["width"] = card.GetStageWidth();
    preview["height"] = card.GetStageHeight();
    preview["card"] = QString::fromUtf8(ReadFileBytes(paths.Base + ".dsc"));
    preview["media"] = media;
    // The line break has to end the comment, or the call would become part of it.
    return "// The card that Vorlanes previews, for its preview page.\n"
           "VorlanesPreview(" +
           QJsonDocument(preview).toJson(QJsonDocument::Compact) + ");\n";
}

void PreviewInBrowser(TOpenCard& card)
{
    if (!card.IsEditing())
        return;
    QDir().mkpath(Settings::HtmlDir);
    // SaveCopyTo leaves the Modified flag as it was, so a preview does not count as saving the
    // project.
    card.SaveCopyTo(PreviewPackageFile());
    try {
        WriteFileBytes(PreviewScriptFile(), BuildPreviewScript(card));
    } catch (const EInOutError& failure) {
        ShowMessageForm("Error", QString::fromUtf8(failure.what()));
    }
    OpenPage(PreviewPageAddress(PreviewScriptFile()));
}
