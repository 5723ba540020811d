/*
 * Writes a card as a folder of web files and estimates its performance by way of a temporary
 * export. ExportProject checks the disk space, reads the template and makes the folder before it
 * writes anything. Building the parameter text fills the shared lists of export names, and the
 * picture and sound steps then walk these lists, so the page has to be written first. A picture,
 * sound or player file that cannot be made usually adds a line to Failures and the export goes on;
 * the lines are shown together at the end.
 */
#include "editor/Export.h"

#include "media/Audio.h"
#include "media/MagazineEntries.h"

#include "document/CardHost.h"
#include "document/ExportNames.h"
#include "editor/ExportParam.h"
#include "foundation/Errors.h"
#include "foundation/Files.h"
#include "foundation/LangStrings.h"
#include "foundation/MediaLibrary.h"
#include "foundation/Messages.h"
#include "foundation/Settings.h"
#include "foundation/Strings.h"
#include "foundation/WorkFolder.h"
#include "platform/Gif.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <filesystem>

namespace {

/// The picture of the scenes' placeholder item, which the player never draws.
const QString PlaceholderPicture = "Dummy";
/// Enough of a long list of failures for the user to see what kind they are.
constexpr int MaxFailuresShown = 12;

/// The sound converter reports what it refuses in its own message box; the list of failures only names the file.
QString ConvertSound(const QString& wavFile, const QString& auFile)
{
    // Checked here so that a missing file goes into the list of failures without the converter
    // being started.
    if (!QFileInfo(wavFile).isFile())
        return "the sound file is missing";
    TWaveTool tool;
    TAudio audio;
    return tool.ReadWave(audio, wavFile) && tool.WriteAu(audio, auFile) ? QString()
                                                                        : "the sound could not be converted";
}

// One converter serves every export of the process, until SetWavToAuConverter replaces it.
TWavToAu WavToAu = ConvertSound;

QString WithoutExtension(const QString& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    const qsizetype dot = path.lastIndexOf('.');
    // A dot counts only behind the last slash: "/web/banner.html" loses its ending, while
    // "/my.site/banner" stays whole.
    return dot > slash ? path.left(dot) : path;
}

QString FileNamePart(const QString& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

/// The source of a sound's export: the magazine names a sound by its file, and the first design by its file's base.
QString SoundFile(const QString& folder, const QString& soundName)
{
    const QString file = MatchPathCase(FileInFolder(folder, soundName));
    const QString withExtension = MatchPathCase(FileInFolder(folder, soundName + ".wav"));
    // The exact name wins when it exists. When neither file does, the plain name is returned, and
    // the converter reports it as missing.
    return !QFileInfo(file).isFile() && QFileInfo(withExtension).isFile() ? withExtension : file;
}

/// Makes the folder and those above it; gives what the system reported when it could not, else nothing.
QString MakeFolder(const QString& folder)
{
    std::error_code failure;
    // The overload with an error code does not throw for file system errors, and a folder that
    // exists already is no failure.
    std::filesystem::create_directories(QFileInfo(QDir::cleanPath(folder)).filesystemAbsoluteFilePath(), failure);
    return failure ? QString::fromStdString(failure.message()) : QString();
}

} // namespace

TExportPaths CalcFileForExport(const QString& base)
{
    TExportPaths paths;
    const QString withoutExtension = WithoutExtension(base);
    paths.Folder = withoutExtension + '/';
    // The base loses an extension a second time: "/web/a.b.html" gives the folder "/web/a.b/" and
    // the base "/web/a.b/a".
    paths.Base = WithoutExtension(paths.Folder + FileNamePart(withoutExtension));
    return paths;
}

bool CopyFileMakeDirs(const QString& source, const QString& target)
{
    QDir().mkpath(QFileInfo(target).path());
    if (!QFileInfo(source).isFile())
        return false;
    // QFile::copy refuses to overwrite, so the old target goes first, but only once the source is
    // known to exist.
    QFile::remove(target);
    return QFile::copy(source, target);
}

void SetWavToAuConverter(TWavToAu converter)
{
    // Calling an empty std::function would throw, hence the fallback.
    WavToAu = converter ? std::move(converter) : ConvertSound;
}

QString HtmlTemplateFile()
{
    QString file = Settings::HtmlTemplate.isEmpty() ? Settings::ApplicationDir + "data/" : Settings::HtmlTemplate;
    // The setting may name a file or, with a slash at its end, a folder that holds a template of
    // the standard name.
    if (file.endsWith('/'))
        file += "htmlTemp.htm";
    return MatchPathCase(file);
}

bool TExport::ExportProject(const QString& base)
{
    Failures.clear();
    if (CheckDiskSpaceForSaving(base, MeasureSpace))
        return false;
    // Read before anything is written, so that a template that cannot be read leaves no half-made export behind.
    const QStringList templateLines = ReadTextLines(HtmlTemplateFile());

    // The name lists outlive this object; the guard empties them on every way out from here,
    // exceptions included.
    const auto clearNames = qScopeGuard(ClearExportNames);
    const TExportPaths paths = CalcFileForExport(base);
    if (const QString failure = MakeFolder(paths.Folder); !failure.isEmpty()) {
        ShowMessageForm("Error", "Cannot make the folder " + paths.Folder + ": " + failure);
        return false;
    }
    WriteHtmlFiles(paths.Base, templateLines);
    ExportPictures(paths.Folder);
    ExportSounds(paths.Folder);
    CopyClasses(paths.Folder);
    ReportFailures();
    return true;
}

void TExport::WriteHtmlFiles(const QString& base, const QStringList& templateLines)
{
    const QString cardParam = BuildCardParam(Card, FileNamePart(base));
    // The ".dsc" file gets the text as it is; in the page it is escaped for HTML.
    WriteFileBytes(base + ".dsc", cardParam.toUtf8());
    WriteTextLines(base + ".html",
                   FillHtmlTemplate(templateLines, cardParam, Card.GetStageWidth(), Card.GetStageHeight()));
}

void TExport::ExportPictures(const QString& folder)
{
    // A later export must list the folders afresh, as their files may have changed.
    PictureFolders.clear();
    for (const auto& [entry, exportName] : ExportImageNames)
        ExportPicture(entry, exportName, folder);
}

QString TExport::PictureSource(const QString& kindFolder, const QString& name)
{
    // Each folder is listed once for all of its pictures: a listing for each would grow the export with the square
    // of their number.
    auto listing = PictureFolders.find(kindFolder);
    if (listing == PictureFolders.end())
        listing = PictureFolders.emplace(kindFolder, TFolderListing(MatchPathCase(WorkDir + kindFolder + '/'))).first;
    return listing->second.MatchCase(FileInFolder({}, name + ".Bmp"));
}

void TExport::ExportPicture(const QString& entry, const QString& exportName, const QString& folder)
{
    // "Animation\walk" splits into the folder "Animation" and the name "walk"; a folder of another
    // name counts as images.
    const auto [kindFolder, name] = SplitAtFirst(entry, '\\');
    const TMediaKind kind = kindFolder.compare("Animation", Qt::CaseInsensitive) == 0 ? mkAnimation : mkImage;
    const QString target = folder + exportName + ".gif";

    // With the library search off, a library picture goes on to the conversion below like the
    // others.
    if (const QString origin = Card.Magazine(kind).GetMediaOrigin(name);
        origin.startsWith(LibraryOriginPrefix, Qt::CaseInsensitive) && Settings::SearchEnabled) {
        // A library picture has a GIF of its own; it is never converted.
        if (CheckPathExists(Settings::searchLibrary)) {
            bool extracted = false;
            try {
                extracted = ExtractLibraryGif(origin.mid(LibraryOriginPrefix.size()), target);
            } catch (const EVorlanesError&) {
            }
            if (!extracted)
                ShowMessageForm("Error", NamingFile(LangStrings.GetText("Error.LibraryGif"), name));
        }
        return;
    }

    const QString source = PictureSource(kindFolder, name);
    // The placeholder normally has no file, which is then no failure.
    if (name == PlaceholderPicture && !QFileInfo(source).isFile())
        return;
    // Unsigned, so that the shifts bring in no sign bits. For 0x102030 the low bytes of the three
    // values are 0x10, 0x20 and 0x30.
    const auto key = static_cast<quint32>(Settings::TransparentColor);
    if (!ConvertBmpToGifFile(source, target, key >> 16, key >> 8, key, 0))
        Failures.append(exportName + ".gif: the picture \"" + name + "\" could not be converted");
}

void TExport::ExportSounds(const QString& folder)
{
    for (const auto& [soundName, exportName] : ExportSoundNames) {
        if (soundName.isEmpty())
            continue;
        if (const QString failure =
                WavToAu(SoundFile(Card.Magazine(mkSound).MagazineFolder, soundName), folder + exportName + ".au");
            !failure.isEmpty())
            Failures.append(exportName + ".au: " + failure);
    }
}

void TExport::CopyClasses(const QString& folder)
{
    const QDir classes(MatchPathCase(Settings::ApplicationDir + "Classes"));
    if (!classes.exists()) {
        Failures.append(classes.path() + ": the player's files are missing");
        return;
    }
    // Qt leaves out hidden and system files unless asked for them. Subfolders are not copied.
    for (const QString& name : classes.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!CopyFileMakeDirs(classes.filePath(name), folder + name))
            Failures.append(name + ": the file could not be copied");
    }
}

void TExport::ReportFailures() const
{
    if (Failures.isEmpty())
        return;
    QStringList shown = Failures.mid(0, MaxFailuresShown);
    // Of 15 failures, 12 are listed, followed by "and 3 more".
    if (Failures.size() > MaxFailuresShown)
        shown.append(QString("and %1 more").arg(Failures.size() - MaxFailuresShown));
    ShowMessageForm("Error", "Some files of the export could not be written:\n" + shown.join('\n'));
}

void EstimatePerformance(TCardHost& card, const std::function<void(const QString& base)>& show)
{
    const QString base = WorkDir + "XXX";
    // Set up before the export starts, so that the folder also goes when the export or `show`
    // throws.
    const auto removeScratch = qScopeGuard([&] { DeleteFolder(CalcFileForExport(base).Folder); });
    TExport(card).ExportProject(base);
    show(base);
}

QString IllegalHtmlCharacters(const QString& fileName)
{
    static const QString Illegal = " \"#%&'*+:;<=>?\\|";
    QString found;
    for (const QChar c : fileName) {
        // Control characters count too, and each character is given once, in order of appearance:
        // "a b?c d" gives a space and a question mark.
        if ((Illegal.contains(c) || c.unicode() < u' ') && !found.contains(c))
            found += c;
    }
    return found;
}
