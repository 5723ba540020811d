#pragma once

#include "foundation/Errors.h"
#include "foundation/Settings.h"

#include <QStringList>

#include <memory>
#include <vector>

class TRegistry;

// The template wizard's data: a tree of questions in the machine hive under "Wizard", whose last answers name
// template categories, and "Templates.txt", which describes the templates.

/// The root question is the subkey "Q" of this key, the categories are below "C".
inline const QString WizardKey = ProductKey + "Wizard\\";

/// A question, an answer or a category of the tree was not what the wizard needs.
class EWizardError : public EVorlanesError {
public:
    using EVorlanesError::EVorlanesError;
};

/// One key of the machine hive; a missing key or value reads as empty.
class TReadRegistry {
public:
    TReadRegistry(const TRegistry& registry, QString keyPath) : Registry(registry), KeyPath(std::move(keyPath)) {}

    QString ReadString(const QString& name) const;
    QStringList GetKeyNames() const;
    QStringList GetValueNames() const;

    const TRegistry& Registry;
    const QString KeyPath;
};

class TWizardAnswer {
public:
    TWizardAnswer(const TRegistry& registry, const QString& keyPath) : Reader(registry, keyPath) {}

    QString GetTitle() const { return Reader.ReadString("Title"); }
    QString GetInfo() const { return Reader.ReadString("Info"); }

    TReadRegistry Reader;
    /// It was followed from its question, and the questions after it in the history are its own.
    bool Chosen = false;
};

class TWizardQuestion {
public:
    /// Reads the answers at once; a question without answers throws EWizardError.
    TWizardQuestion(const TRegistry& registry, const QString& keyPath);

    QString GetTitle() const { return Reader.ReadString("Title"); }
    QString GetInfo() const { return Reader.ReadString("Info"); }
    void ClearChosen();

    TReadRegistry Reader;
    /// In the order in which the hive lists the answer keys.
    std::vector<std::unique_ptr<TWizardAnswer>> Answers;
};

struct TWizardTemplate {
    QString Name;
    QString Description;
    /// Relative to the WizardLibrary folder.
    QString ProjectFile;
    QString PictureFile;
};

/// The "Template:" records of the lines; a record that runs past the last line throws EWizardError.
std::vector<std::unique_ptr<TWizardTemplate>> ParseTemplates(const QStringList& lines);

enum TWizardPageIndex { wpWelcome = 0, wpQuestions = 1, wpTemplates = 2, wpDetails = 3 };
enum TWizardMode { wmWizard = 0, wmTemplateList = 1 };
/// What a page answers besides mrOk and mrCancel.
inline constexpr int mrBack = 7;

class TWizardProcess;

/// Shows the wizard's pages, each until the user leaves it.
class TWizardPages {
public:
    virtual ~TWizardPages() = default;
    /// mrOk, mrBack or mrCancel.
    virtual int ShowPage(TWizardPageIndex page, TWizardProcess& process) = 0;
};

/// One run of the wizard: the questions asked so far, the templates and the ones the answers lead to.
class TWizardProcess {
public:
    /// Reads the templates file; throws when it is missing or damaged.
    TWizardProcess(const TRegistry& machine, const QString& templatesFile);

    /// Leads the user through the pages. `path` becomes the full path of the chosen template's project, or stays
    /// empty.
    void Run(TWizardMode mode, QString& path, TWizardPages& pages);

    /// The root question when none was asked yet (`answer` null); else the question behind the answer of the current
    /// question, or null when the answers are over. A failure throws and leaves the history as it was.
    TWizardQuestion* NextQuestion(TWizardAnswer* answer);
    /// The question before the current one, which it then becomes; only while Index is above 0.
    TWizardQuestion* PreviousQuestion();
    /// A new question, or null when the answer leads to categories (which become the candidates) or to nothing.
    std::unique_ptr<TWizardQuestion> FollowAnswer(const TWizardAnswer& answer);
    /// The templates of the categories that the values of the key name, each once, in the order met.
    void CollectCandidates(const QString& keyPath);
    void LoadTemplates(const QString& file);
    /// Without regard to letter case; null when there is none.
    TWizardTemplate* FindTemplate(const QString& name) const;

    /// The root question first.
    std::vector<std::unique_ptr<TWizardQuestion>> History;
    TWizardQuestion* Current = nullptr;
    /// Of Current in History.
    int Index = 0;
    TWizardMode Mode = wmWizard;
    /// In file order.
    std::vector<std::unique_ptr<TWizardTemplate>> Templates;
    std::vector<TWizardTemplate*> Candidates;
    TWizardTemplate* Selected = nullptr;

private:
    const TRegistry& Machine;
};

/// "Templates.txt" of the installation's data folder, whatever the data folder setting says.
QString TemplatesFile();

/// A whole run, as the start-up window asks for it: checks the WizardLibrary folder, reads the data, shows the pages.
/// A failure of the run is told with the plain message `failureText`, and the path stays empty.
void RunWizard(TWizardMode mode, QString& path, TWizardPages& pages, const QString& failureText);
