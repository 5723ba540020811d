#pragma once

#include "foundation/DiskSpace.h"
#include "foundation/Files.h"

#include <QStringList>

#include <functional>
#include <map>

class TCardHost;

/// The export of a base file: the folder that receives it and the base of the files inside, without extensions.
struct TExportPaths {
    QString Base;
    /// With a trailing separator.
    QString Folder;
};

/// "/web/banner.html" is exported into "/web/banner/" as "/web/banner/banner.html" and its like.
TExportPaths CalcFileForExport(const QString& base);

/// Copies a file over any file of the target's name, making the target's missing folders first.
bool CopyFileMakeDirs(const QString& source, const QString& target);

/// Converts a WAV file into an AU file; gives what went wrong, empty when the AU file was written.
using TWavToAu = std::function<QString(const QString& wavFile, const QString& auFile)>;
/// Replaces the export's sound converter; an empty one puts the WAV reader back.
void SetWavToAuConverter(TWavToAu converter);

/// The template of the export's page: the setting, or "htmlTemp.htm" of the installation's data folder.
QString HtmlTemplateFile();

/// Writes a card for the web: the page made from the template with the card's parameter text, the same text in a
/// ".dsc" file, a GIF file for each picture, an AU file for each sound and the player's files.
class TExport {
public:
    explicit TExport(TCardHost& card) : Card(card) {}

    /// False, after telling the user, when the target's drive is too full or the export folder cannot be made; nothing
    /// is written then. A template that cannot be read throws EInOutError before anything is written. Files that could
    /// not be made are told once.
    bool ExportProject(const QString& base);
    /// The ".dsc" and ".html" files of the base, from the template's lines. Throws EInOutError.
    void WriteHtmlFiles(const QString& base, const QStringList& templateLines);

    TFreeSpaceMeter MeasureSpace = MeasureFreeSpace;
    /// The files of the last export that are missing, and why.
    QStringList Failures;

private:
    void ExportPictures(const QString& folder);
    void ExportPicture(const QString& entry, const QString& exportName, const QString& folder);
    /// The working folder's picture file of that kind folder and name, as the disk spells it.
    QString PictureSource(const QString& kindFolder, const QString& name);
    void ExportSounds(const QString& folder);
    void CopyClasses(const QString& folder);
    void ReportFailures() const;

    TCardHost& Card;
    /// The kind folders of the working folder that the pictures of an export came from.
    std::map<QString, TFolderListing> PictureFolders;
};

/// Estimated Performance: the card is exported into the scratch base "XXX" of the working folder, `show` is given
/// that base, and the scratch folder is removed again, whatever happens.
void EstimatePerformance(TCardHost& card, const std::function<void(const QString& base)>& show);

/// The characters of a file name that web servers handle badly.
QString IllegalHtmlCharacters(const QString& fileName);
