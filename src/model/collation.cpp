/*
 * Compares names either directly or through byte keys, with both routes drawing on the same
 * collator settings so that they sort alike. One master is configured on first use and never used
 * to compare; each thread clones it once and keeps the clone. Without a collator, both routes fall
 * back to ignoring letter case alone, so digit runs then no longer count by value.
 */
#include "model/collation.h"

#include "model/userlocale.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <unicode/coll.h>
#include <unicode/locid.h>

namespace {

// The collator configured once for the process; each thread works on its own clone, because
// an ICU collator must not be used from two threads at once.
const icu::Collator* masterCollator()
{
    static const std::unique_ptr<icu::Collator> master = [] {
        const QByteArray id = UserLocale::icuLocaleId("LC_COLLATE");
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale(id.constData()), status));
        if (U_FAILURE(status) || !collator) {
            // ICU calls return at once when handed a failing status, so it is cleared before the
            // root locale is tried.
            status = U_ZERO_ERROR;
            collator.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
        }
        if (collator) {
            status = U_ZERO_ERROR;
            collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
            // Secondary strength still tells accents apart but ignores case, so "a2" and "A2"
            // compare equal while "a2" comes before "a10".
            collator->setStrength(icu::Collator::SECONDARY);
        }
        return collator;
    }();
    return master.get();
}

icu::Collator* threadCollator()
{
    thread_local const std::unique_ptr<icu::Collator> collator(masterCollator() ? masterCollator()->clone() : nullptr);
    return collator.get();
}

} // namespace

int localizedStandardCompare(const QString& a, const QString& b)
{
    icu::Collator* collator = threadCollator();
    if (!collator)
        return a.compare(b, Qt::CaseInsensitive);
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result = collator->compare(reinterpret_cast<const char16_t*>(a.constData()),
        int32_t(a.size()), reinterpret_cast<const char16_t*>(b.constData()), int32_t(b.size()), status);
    if (U_FAILURE(status))
        return a.compare(b, Qt::CaseInsensitive);
    return result == UCOL_LESS ? -1 : (result == UCOL_GREATER ? 1 : 0);
}

qsizetype writeLocalizedStandardSortKey(const QString& text, char* buffer, qsizetype capacity)
{
    icu::Collator* collator = threadCollator();
    if (!collator) {
        const QByteArray folded = text.toCaseFolded().toUtf8();
        if (folded.size() <= capacity)
            std::memcpy(buffer, folded.constData(), size_t(folded.size()));
        return folded.size();
    }
    // ICU writes a NUL byte after the key, which the byte comparison does not need; a buffer
    // with room for the key alone takes it through a scratch buffer.
    const auto* chars = reinterpret_cast<const char16_t*>(text.constData());
    const int32_t needed = collator->getSortKey(chars, int32_t(text.size()), reinterpret_cast<uint8_t*>(buffer),
        int32_t(std::min<qsizetype>(capacity, std::numeric_limits<int32_t>::max())));
    // The count includes the NUL. For a 9-byte key needed is 10: capacity 10 returns 9 here,
    // capacity 9 goes through the scratch buffer, and capacity 8 returns 9, which tells the caller
    // it did not fit.
    if (needed <= capacity)
        return qMax(0, needed - 1);
    if (needed - 1 == capacity) {
        QByteArray scratch(needed, Qt::Uninitialized);
        collator->getSortKey(chars, int32_t(text.size()), reinterpret_cast<uint8_t*>(scratch.data()), needed);
        std::memcpy(buffer, scratch.constData(), size_t(capacity));
        return capacity;
    }
    return needed - 1;
}

QByteArray localizedStandardSortKey(const QString& text)
{
    // A first guess that spares most texts a second pass: 3 UTF-16 units get 22 bytes.
    QByteArray key(qsizetype(text.size()) * 2 + 16, Qt::Uninitialized);
    const qsizetype length = writeLocalizedStandardSortKey(text, key.data(), key.size());
    if (length > key.size()) {
        // The new size leaves no room for the NUL, so the second call ends in the scratch branch.
        key.resize(length);
        writeLocalizedStandardSortKey(text, key.data(), key.size());
    }
    key.truncate(length);
    return key;
}
