#include "foundation/ui/FormTexts.h"

#include "foundation/Files.h"
#include "foundation/LangStrings.h"
#include "foundation/Settings.h"
#include "foundation/ui/Gadgets.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace {

const QString LearnFile = QStringLiteral("Language.txt");

enum class TKind { Control, Panel, MenuItem, PictureButton };

/// How a class of components takes its texts.
struct TCaptionRule {
    const QMetaObject* Class;
    const char* CaptionProperty;
    TKind Kind;
};

/// Null for a class that takes no texts.
const TCaptionRule* FindRule(const QObject* component)
{
    static const TCaptionRule rules[] = {
        {&QPushButton::staticMetaObject, "text", TKind::Control},
        {&QCheckBox::staticMetaObject, "text", TKind::Control},
        {&QGroupBox::staticMetaObject, "title", TKind::Control},
        {&QLabel::staticMetaObject, "text", TKind::Control},
        {&QPlainTextEdit::staticMetaObject, "plainText", TKind::Control},
        {&QTextEdit::staticMetaObject, "plainText", TKind::Control},
        {&QRadioButton::staticMetaObject, "text", TKind::Control},
        {&QAction::staticMetaObject, "text", TKind::MenuItem},
        {&QMenu::staticMetaObject, "title", TKind::MenuItem},
        {&TBmpButton::staticMetaObject, "Caption", TKind::PictureButton},
        {&TClearPanel::staticMetaObject, "windowTitle", TKind::Panel},
        {&QFrame::staticMetaObject, "windowTitle", TKind::Panel},
        {&QWidget::staticMetaObject, "windowTitle", TKind::Panel},
    };
    const QMetaObject* actual = component->metaObject();
    for (const TCaptionRule& rule : rules) {
        // Every control derives from the panel classes, so these must match exactly.
        if (rule.Kind == TKind::Panel ? actual == rule.Class : actual->inherits(rule.Class))
            return &rule;
    }
    return nullptr;
}

QObjectList ComponentsOf(const QObject* parent)
{
    QObjectList components;
    for (QObject* child : parent->children()) {
        if (qobject_cast<QDialog*>(child))
            continue;
        if (!child->objectName().isEmpty())
            components.append(child);
        components.append(ComponentsOf(child));
    }
    return components;
}

QString KeyOf(const QWidget* form, const QObject* component)
{
    return form->objectName() + '.' + component->objectName();
}

QString LanguageLine(const QString& key, const QString& caption)
{
    return key + ';' + ToDisplayText(caption).replace('\n', '\\');
}

} // namespace

void LocalizeForm(QWidget* form)
{
    if (Settings::LanguageLearn)
        LearnForm(form);
    else
        ApplyToForm(LangStrings, form);
}

void LocalizePart(const QWidget* form, QObject* part)
{
    if (Settings::LanguageLearn)
        return;
    const TLangStringItem* item = LangStrings.Find(form->objectName());
    const bool formHasFont = item && item->Font;
    if (!part->objectName().isEmpty())
        ApplyToComponent(LangStrings, form, part, formHasFont);
    for (QObject* component : ComponentsOf(part))
        ApplyToComponent(LangStrings, form, component, formHasFont);
}

void ApplyToForm(const TLangStringList& texts, QWidget* form)
{
    const TLangStringItem* item = texts.Find(form->objectName());
    const bool formHasFont = item && item->Font;
    if (item)
        form->setWindowTitle(ToDisplayText(item->Text));
    if (formHasFont)
        form->setFont(*item->Font);
    for (QObject* component : ComponentsOf(form))
        ApplyToComponent(texts, form, component, formHasFont);
}

void ApplyToComponent(const TLangStringList& texts, const QWidget* form, QObject* component, bool formHasFont)
{
    const TLangStringItem* item = texts.Find(KeyOf(form, component));
    const TCaptionRule* rule = FindRule(component);
    if (!item || !rule)
        return;
    if (!item->Text.isEmpty())
        component->setProperty(rule->CaptionProperty, ToDisplayText(item->Text));
    if (rule->Kind == TKind::MenuItem)
        return;

    auto* widget = static_cast<QWidget*>(component);
    if (item->Font)
        widget->setFont(*item->Font);
    else if (formHasFont && rule->Kind != TKind::PictureButton)
        widget->setFont(QFont()); // A font with nothing set inherits everything.
}

void LearnForm(const QWidget* form)
{
    QStringList lines = ReadTextLinesIfPresent(LearnFile);
    const QString formLine = LanguageLine(form->objectName(), form->windowTitle());
    if (lines.contains(formLine, Qt::CaseInsensitive))
        return;
    if (!form->windowTitle().isEmpty())
        lines.append(formLine);
    for (const QObject* component : ComponentsOf(form)) {
        const QString caption = GetComponentCaption(component);
        if (!caption.isEmpty())
            lines.append(LanguageLine(KeyOf(form, component), caption));
    }
    WriteTextLines(MatchPathCase(LearnFile), lines);
}

QString GetComponentCaption(const QObject* component)
{
    const TCaptionRule* rule = FindRule(component);
    return rule && rule->Kind != TKind::Panel ? component->property(rule->CaptionProperty).toString() : QString();
}

QString ToDisplayText(QString text)
{
    return text.replace("\r\n", "\n");
}
