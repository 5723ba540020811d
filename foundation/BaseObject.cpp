/*
 * Makes objects from their stored class names and limits how deeply stored objects may nest while
 * they are read.
 */
#include "foundation/BaseObject.h"

#include "foundation/Errors.h"
#include "foundation/LangStrings.h"
#include "foundation/Settings.h"

#include <QScopedValueRollback>

namespace {

/// Far deeper than any real card, and shallow enough for the stack.
constexpr int MaxNesting = 1000;

} // namespace

void TBaseObject::FailReading(const char* errorKey)
{
    throw EDamagedData(LangStrings.GetText(errorKey));
}

std::unique_ptr<TBaseObject> TBaseObject::CreateNamedClass(QString name, TBaseObject* owner)
{
    // Swapped before the lookup, so the same stored name yields the Japanese class in that mode.
    if (Settings::IsJapanese() && name == "TItemText")
        name = "TItemJapText";
    const TClassRegistry::TFactory create = ClassRegistry.FindClass(name);
    return create ? create(owner) : nullptr;
}

void TBaseObject::LoadNested(TTextStr& stream)
{
    // The rollback also runs when Load throws, and siblings do not add up. Depth 1000 still loads;
    // 1001 throws.
    const QScopedValueRollback nesting(stream.Nesting, stream.Nesting + 1);
    if (stream.Nesting > MaxNesting)
        FailReading("Error.ReadingFile");
    Load(stream);
}

TClassRegistry::TFactory TClassRegistry::FindClass(const QString& name) const
{
    const auto found = std::ranges::find(Classes, name, &std::pair<QString, TFactory>::first);
    return found == Classes.end() ? nullptr : found->second;
}
