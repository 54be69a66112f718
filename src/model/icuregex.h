#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

// A compiled regular expression in ICU syntax: \s, \d and \b are Unicode-aware and "(?i)" turns on
// case-insensitive matching. Positions are UTF-16 indexes into the QString searched. A compiled
// expression is immutable and may be shared between threads.
class IcuRegex {
public:
    // One match of the expression.
    struct Match {
        // Where a group matched; start is -1 for a group that took no part in the match.
        struct Span {
            qsizetype start = -1;
            qsizetype end = -1;
        };
        QList<Span> spans; // [0] is the whole match, then one per capture group
        QList<QString> texts; // the text of each span; empty for a group that took no part

        qsizetype start() const { return spans.front().start; }
        qsizetype end() const { return spans.front().end; }
        // The text of capture group i (0 for the whole match); empty when there is no such group.
        QString captured(int i = 0) const { return i >= 0 && i < texts.size() ? texts.at(i) : QString(); }
    };

    IcuRegex() = default;
    // The compiled pattern; an invalid pattern gives an expression that matches nothing.
    explicit IcuRegex(const QString& pattern);

    // Whether the pattern compiled.
    bool isValid() const { return m_pattern != nullptr; }
    // ICU's description of why the pattern did not compile; empty when it did.
    QString errorText() const { return m_error; }

    // The first match that starts at or after position from, if any.
    std::optional<Match> firstMatch(const QString& text, qsizetype from = 0) const;
    // Every non-overlapping match, from left to right.
    QList<Match> allMatches(const QString& text) const;
    // Whether the expression matches somewhere in the text.
    bool containsMatch(const QString& text) const { return firstMatch(text).has_value(); }
    // Whether the expression matches the whole text.
    bool matchesWhole(const QString& text) const;
    // The text with every non-overlapping match, left to right, replaced by replacement taken literally.
    QString replacedAll(const QString& text, const QString& replacement) const;
    // The text with the first match replaced by replacement taken literally.
    QString replacedFirst(const QString& text, const QString& replacement) const;

    // The text as a pattern that matches exactly that text.
    static QString escapedLiteral(const QString& text);

private:
    struct Compiled;
    struct Search;
    std::shared_ptr<const Compiled> m_pattern;
    QString m_error;
};
