// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: MIT
#include "display/bidiparagraph.h"

#include "display/codepoints.h"

#include <QChar>

#include <algorithm>

// One algorithm, in one file and in the order of its rules, whose steps share the state of one
// resolution (longer than the layer's other files for that reason).
// The algorithm as Unicode writes it (UAX #9), with the toolkit's own reading of it wherever the
// two differ, since the toolkit's layout is what shapes and paints each run: a character must
// stand where the toolkit's layout of the whole text would put it. Where it departs, a comment
// starting "The toolkit" says so. The main ones:
// - Characters that rule X9 removes (embedding controls, boundary neutrals) stay in the
//   sequences, passed over by most rules; afterwards each takes the lower level of its
//   neighbours. Passed over imperfectly: rules W1-W3 and W5 give some of them a type of their
//   own, which later rules then see.
// - Rule L1 moves whitespace and controls at the end of the paragraph, not of each line; we
//   apply it at the end of each line, as the layout lays each line out as a text of its own.
// - Brackets pair by their mirrored character and general category, in the BMP only; the
//   characters a pair contains are counted along the text, not along the run sequence; the
//   non-spacing marks after a closer take its direction only up to a boundary neutral.
// - A text laid out left to right whose characters are all below U+0590 or outside the BMP is
//   not reordered at all, whatever its characters outside the BMP are.
// - A non-spacing mark after an isolate control or its closer takes that control's type.
// - A paragraph separator inside an override leaves the override on.
namespace {

using Direction = QChar::Direction;

constexpr int MaxDepth = 125;
constexpr int MaxIsolates = 128;
constexpr int MaxBrackets = 63;

enum Flag : std::uint8_t {
    // Removed by rule X9; takes its neighbours' level in the end.
    RemovedFlag = 1,
    // Goes to the paragraph's level at the end of a line, after a segment separator, or with
    // those after it.
    TrailingFlag = 2,
    // A segment or paragraph separator: always at the paragraph's level.
    SeparatorFlag = 4,
};

Direction strongOf(int level)
{
    return (level & 1) ? QChar::DirR : QChar::DirL;
}

// The text's first strong character outside isolates, as the toolkit's QStringView::
// isRightToLeft() finds it: whether it is right to left.
bool startsRightToLeft(QStringView text)
{
    int isolates = 0;
    for (qsizetype i = 0; i < text.size();) {
        const auto [c, length] = CodePoints::decode(text, i);
        i += length;
        switch (QChar::direction(c)) {
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
            ++isolates;
            break;
        case QChar::DirPDI:
            if (isolates)
                --isolates;
            break;
        case QChar::DirL:
            if (!isolates)
                return false;
            break;
        case QChar::DirR:
        case QChar::DirAL:
            if (!isolates)
                return true;
            break;
        default:
            break;
        }
    }
    return false;
}

// The toolkit reorders a text laid out left to right only when one of its code units from
// U+0590 up is, on its own, right to left or a direction control: never one of a surrogate
// pair, so a text whose right-to-left letters are all outside the BMP is not reordered.
bool mayReorder(QStringView text, int baseLevel)
{
    if (baseLevel)
        return true;
    return std::any_of(text.begin(), text.end(), [](QChar unit) {
        if (unit.unicode() < 0x590)
            return false;
        switch (unit.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return true;
        default:
            return false;
        }
    });
}

// A stretch of the text on one explicit level (rule BD7), linked to the next one of its
// isolating run sequence (BD13).
struct LevelRun
{
    qsizetype start = 0;
    qsizetype end = 0; // its last code unit
    int next = -1;     // the next run of its sequence; NoNext, or UnmatchedIsolate
    int level = 0;
    bool continues = false;  // it continues a sequence that starts before it
    bool hasContent = false; // something the X9 rule does not remove
};
constexpr int NoNext = -1;
// It ends with an isolate initiator that nothing closes: the sequence ends at the paragraph's
// end (rule X10).
constexpr int UnmatchedIsolate = -2;

// The code units of one isolating run sequence, in order.
class SequenceCursor
{
public:
    SequenceCursor(const std::vector<LevelRun> &runs, int run)
        : m_runs(&runs)
        , m_run(run)
        , m_at(runs[std::size_t(run)].start)
    { }
    qsizetype operator*() const { return m_at; }
    bool atEnd() const { return m_at < 0; }
    SequenceCursor &operator++()
    {
        if (++m_at > (*m_runs)[std::size_t(m_run)].end) {
            m_run = (*m_runs)[std::size_t(m_run)].next;
            m_at = m_run >= 0 ? (*m_runs)[std::size_t(m_run)].start : -1;
        }
        return *this;
    }

private:
    const std::vector<LevelRun> *m_runs;
    int m_run;
    qsizetype m_at;
};

// The work of resolving one paragraph.
struct Resolution
{
    QStringView text; // marks replaced by their stand-ins
    int baseLevel = 0;
    std::vector<Direction> types;
    std::vector<std::uint8_t> flags;
    std::vector<std::uint8_t> levels;
    std::vector<LevelRun> runs;
    // Where each isolate initiator's content ends: at its closer, or at the text's end.
    std::vector<std::pair<qsizetype, qsizetype>> isolates;

    void classify();
    void resolveExplicit();
    void resolveSequence(int run);
    void resolveWeak(int run, Direction sos);
    void resolveNumbersAndTerminators(int run, Direction sos);
    void resolveBrackets(int run, Direction sos);
    Direction containedDirection(qsizetype open, qsizetype close, Direction embedding) const;
    void resolveNeutrals(int run, Direction sos, Direction eos);
    void resolveImplicit(int run);
    void resetSeparatorsAndRemoved();
};

// The types of the code units (the second of a surrogate pair a non-spacing mark, so it takes
// the first's), and which isolate initiator each closer closes.
void Resolution::classify()
{
    const qsizetype n = text.size();
    types.assign(std::size_t(n), QChar::DirON);
    flags.assign(std::size_t(n), 0);
    std::vector<std::size_t> open;
    qsizetype depth = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype at = i;
        const auto [c, length] = CodePoints::decode(text, i);
        if (length == 2)
            types[std::size_t(++i)] = QChar::DirNSM;
        const Direction type = QChar::direction(c);
        types[std::size_t(at)] = type;
        std::uint8_t &flag = flags[std::size_t(at)];
        switch (type) {
        case QChar::DirLRE:
        case QChar::DirRLE:
        case QChar::DirLRO:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirBN:
            flag = RemovedFlag | TrailingFlag;
            break;
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
            // The toolkit keeps track of this many open isolates, and pairs no deeper one.
            if (depth < MaxIsolates) {
                open.resize(std::size_t(depth + 1));
                open[std::size_t(depth)] = isolates.size();
                isolates.emplace_back(at, n);
            }
            ++depth;
            flag = TrailingFlag;
            break;
        case QChar::DirPDI:
            if (depth > 0 && --depth < MaxIsolates)
                isolates[open[std::size_t(depth)]].second = at;
            flag = TrailingFlag;
            break;
        case QChar::DirWS:
            flag = TrailingFlag;
            break;
        case QChar::DirS:
        case QChar::DirB:
            flag = TrailingFlag | SeparatorFlag;
            if (c == QChar::ParagraphSeparator) {
                for (; depth > 0; --depth) {
                    if (depth <= MaxIsolates)
                        isolates[open[std::size_t(depth - 1)]].second = at;
                }
            }
            break;
        default:
            break;
        }
    }
}

// Rules X1-X8 and BD13: the explicit levels, and the level runs linked into sequences. One state
// machine over the text, as the rules are written, so one function.
void Resolution::resolveExplicit()
{
    struct Entry
    {
        int level;
        bool override;
        bool isolate;
        int runBeforeIsolate;
    };
    std::vector<Entry> stack{{baseLevel, false, false, -1}};
    int overflowIsolates = 0;
    int overflowEmbeddings = 0;
    int validIsolates = 0;
    int level = baseLevel;
    bool override = false;
    qsizetype runStart = 0;
    int continueFrom = -1;
    int lastWithContent = -1;
    bool hasContent = false;
    std::size_t nextIsolate = 0;

    const auto closeRun = [&](qsizetype end) {
        if (end < runStart)
            return;
        const int index = int(runs.size());
        bool continues = false;
        if (continueFrom >= 0) {
            runs[std::size_t(continueFrom)].next = index;
            continues = true;
        } else if (lastWithContent >= 0 && runs[std::size_t(lastWithContent)].level == level) {
            // A run after embedding controls alone: the X9 rule removes them, so the two
            // runs are one.
            runs[std::size_t(lastWithContent)].next = index;
            continues = true;
        }
        if (hasContent)
            lastWithContent = index;
        runs.push_back({runStart, end, NoNext, level, continues, hasContent});
        hasContent = false;
        runStart = end + 1;
        continueFrom = -1;
    };
    const auto overridden = [&](qsizetype i) {
        if (override)
            types[std::size_t(i)] = strongOf(level);
    };
    const auto endIsolates = [&] {
        for (; stack.size() > 1; stack.pop_back()) {
            if (stack.back().isolate)
                runs[std::size_t(stack.back().runBeforeIsolate)].next = UnmatchedIsolate;
        }
    };
    const auto embed = [&](qsizetype i, bool rightToLeft, bool overriding, bool isolate) {
        if (isolate) {
            overridden(i);
            hasContent = true;
            lastWithContent = -1;
            ++nextIsolate;
        }
        const int top = stack.back().level;
        const int newLevel = rightToLeft ? (top + 1) | 1 : (top + 2) & ~1;
        if (newLevel <= MaxDepth && !overflowEmbeddings && !overflowIsolates) {
            const int before = isolate ? int(runs.size()) : -1;
            if (isolate)
                ++validIsolates;
            closeRun(isolate ? i : i - 1);
            stack.push_back({newLevel, overriding, isolate, before});
            override = overriding;
            level = newLevel;
        } else if (isolate) {
            ++overflowIsolates;
        } else if (!overflowIsolates) {
            ++overflowEmbeddings;
        }
        if (!isolate)
            types[std::size_t(i)] = override ? strongOf(level) : QChar::DirBN;
    };

    for (qsizetype i = 0; i < text.size(); ++i) {
        switch (types[std::size_t(i)]) {
        case QChar::DirLRE:
            embed(i, false, false, false);
            break;
        case QChar::DirRLE:
            embed(i, true, false, false);
            break;
        case QChar::DirLRO:
            embed(i, false, true, false);
            break;
        case QChar::DirRLO:
            embed(i, true, true, false);
            break;
        case QChar::DirLRI:
            embed(i, false, false, true);
            break;
        case QChar::DirRLI:
            embed(i, true, false, true);
            break;
        case QChar::DirFSI: {
            bool rightToLeft = false;
            if (nextIsolate < isolates.size()) {
                const auto [open, close] = isolates[nextIsolate];
                rightToLeft = startsRightToLeft(text.sliced(open + 1, close - open - 1));
            }
            embed(i, rightToLeft, false, true);
            break;
        }
        case QChar::DirPDF:
            types[std::size_t(i)] = override ? strongOf(level) : QChar::DirBN;
            if (overflowIsolates) {
            } else if (overflowEmbeddings) {
                --overflowEmbeddings;
            } else if (!stack.back().isolate && stack.size() >= 2) {
                closeRun(i);
                stack.pop_back();
                override = stack.back().override;
                level = stack.back().level;
            }
            break;
        case QChar::DirPDI:
            hasContent = true;
            if (overflowIsolates) {
                --overflowIsolates;
            } else if (validIsolates) {
                closeRun(i - 1);
                overflowEmbeddings = 0;
                while (!stack.back().isolate)
                    stack.pop_back();
                continueFrom = stack.back().runBeforeIsolate;
                stack.pop_back();
                override = stack.back().override;
                level = stack.back().level;
                lastWithContent = -1;
                --validIsolates;
            }
            overridden(i);
            break;
        case QChar::DirB:
            // The toolkit ends embeddings and isolates at a paragraph separator alone, and
            // leaves an override on after it.
            if (text[i] == QChar::ParagraphSeparator) {
                closeRun(i - 1);
                endIsolates();
                continueFrom = -1;
                lastWithContent = -1;
                validIsolates = overflowIsolates = overflowEmbeddings = 0;
                level = baseLevel;
            }
            break;
        case QChar::DirBN:
            overridden(i);
            break;
        default:
            hasContent = true;
            overridden(i);
            break;
        }
    }
    closeRun(text.size() - 1);
    endIsolates();
}

// Rules W1-W3, and the toolkit's reading of them: a boundary neutral passes the type before it
// on, and takes the type that W2 or W3 gives it; a non-spacing mark after an isolate control
// takes the control's type.
void Resolution::resolveWeak(int run, Direction sos)
{
    Direction last = sos;
    Direction lastStrong = sos;
    for (SequenceCursor at(runs, run); !at.atEnd(); ++at) {
        Direction &type = types[std::size_t(*at)];
        Direction current = type;
        if (current == QChar::DirNSM) {
            current = last;
            type = current;
        } else if (current == QChar::DirBN) {
            current = last;
        }
        if (current == QChar::DirEN && lastStrong == QChar::DirAL) {
            current = QChar::DirAN;
            type = current;
        }
        if (current == QChar::DirL || current == QChar::DirR) {
            lastStrong = current;
        } else if (current == QChar::DirAL) {
            lastStrong = current;
            type = QChar::DirR;
        }
        last = current;
    }
}

// Rules W4-W7. The toolkit takes the sequence's first code unit as the one before the next,
// even a boundary neutral, and makes the boundary neutrals between terminators and a number
// numbers too.
void Resolution::resolveNumbersAndTerminators(int run, Direction sos)
{
    // W4
    {
        SequenceCursor at(runs, run);
        Direction secondLast = sos;
        qsizetype lastAt = *at;
        Direction last = types[std::size_t(lastAt)];
        for (++at; !at.atEnd(); ++at) {
            const Direction current = types[std::size_t(*at)];
            if (current == QChar::DirBN)
                continue;
            if ((last == QChar::DirES || last == QChar::DirCS) && current == QChar::DirEN
                && secondLast == QChar::DirEN) {
                last = QChar::DirEN;
                types[std::size_t(lastAt)] = last;
            } else if (last == QChar::DirCS && current == QChar::DirAN
                       && secondLast == QChar::DirAN) {
                last = QChar::DirAN;
                types[std::size_t(lastAt)] = last;
            }
            secondLast = last;
            last = current;
            lastAt = *at;
        }
    }
    // W5
    {
        SequenceCursor at(runs, run);
        Direction last = types[std::size_t(*at)];
        bool inTerminators = last == QChar::DirET || last == QChar::DirBN;
        SequenceCursor terminators = at;
        for (++at; !at.atEnd(); ++at) {
            Direction &type = types[std::size_t(*at)];
            if (type == QChar::DirBN)
                continue;
            if (type == QChar::DirET) {
                if (last == QChar::DirEN) {
                    type = QChar::DirEN;
                } else if (!inTerminators) {
                    inTerminators = true;
                    terminators = at;
                }
            } else if (inTerminators) {
                if (type == QChar::DirEN) {
                    for (; *terminators != *at; ++terminators)
                        types[std::size_t(*terminators)] = QChar::DirEN;
                }
                inTerminators = false;
            }
            last = type;
        }
    }
    // W6, W7
    Direction lastStrong = sos;
    for (SequenceCursor at(runs, run); !at.atEnd(); ++at) {
        Direction &type = types[std::size_t(*at)];
        if (type == QChar::DirET || type == QChar::DirES || type == QChar::DirCS)
            type = QChar::DirON;
        else if (type == QChar::DirL || type == QChar::DirR)
            lastStrong = type;
        else if (type == QChar::DirEN && lastStrong == QChar::DirL)
            type = QChar::DirL;
    }
}

// The strong direction inside a bracket pair (N0 b, c): the embedding's if any is, else the
// other if any is, else none (ON). The toolkit counts every code unit between the brackets,
// whichever sequence it is in, and skips isolates by counting their controls one deep.
Direction Resolution::containedDirection(qsizetype open, qsizetype close, Direction embedding) const
{
    int isolated = 0;
    Direction found = QChar::DirON;
    for (qsizetype i = open + 1; i < close; ++i) {
        const Direction type = types[std::size_t(i)];
        if (isolated) {
            if (type == QChar::DirPDI)
                --isolated;
            continue;
        }
        if (type == QChar::DirL) {
            found = type;
            if (embedding == type)
                break;
        } else if (type == QChar::DirR || type == QChar::DirAN || type == QChar::DirEN) {
            found = QChar::DirR;
            if (embedding == QChar::DirR)
                break;
        } else if (type == QChar::DirLRI || type == QChar::DirRLI || type == QChar::DirFSI) {
            ++isolated;
        }
    }
    return found;
}

// Rule N0: paired brackets (BD16) take the direction of what they hold, or of the context.
void Resolution::resolveBrackets(int run, Direction sos)
{
    struct Opener
    {
        char16_t closer;
        std::size_t pair;
    };
    std::vector<std::pair<qsizetype, qsizetype>> pairs; // in the order they open
    std::vector<Opener> openers;
    for (SequenceCursor at(runs, run); !at.atEnd(); ++at) {
        if (types[std::size_t(*at)] != QChar::DirON)
            continue;
        const QChar unit = text[*at];
        const char16_t mirror = unit.mirroredChar().unicode();
        if (mirror == unit.unicode())
            continue;
        if (unit.category() == QChar::Punctuation_Open) {
            if (openers.size() == MaxBrackets) {
                pairs.clear();
                break;
            }
            openers.push_back({mirror, pairs.size()});
            pairs.emplace_back(*at, -1);
        } else if (unit.category() == QChar::Punctuation_Close) {
            // U+2329 and U+232A are canonically U+3008 and U+3009.
            const auto matches = [&](const Opener &opener) {
                return opener.closer == unit.unicode()
                        || (opener.closer == 0x3009 && unit.unicode() == 0x232A)
                        || (opener.closer == 0x232A && unit.unicode() == 0x3009);
            };
            const auto found = std::find_if(openers.rbegin(), openers.rend(), matches);
            if (found != openers.rend()) {
                pairs[found->pair].second = *at;
                openers.erase(std::prev(found.base()), openers.end());
            }
        }
    }

    const Direction embedding = strongOf(runs[std::size_t(run)].level);
    Direction lastStrong = sos;
    SequenceCursor context(runs, run);
    for (const auto &[open, close] : pairs) {
        if (close <= 0)
            continue;
        Direction inside = containedDirection(open, close, embedding);
        if (inside == QChar::DirON)
            continue;
        if (inside != embedding) {
            // N0 c: the direction before the pair, brackets resolved before it included.
            for (; *context < open; ++context) {
                const Direction type = types[std::size_t(*context)];
                if (type == QChar::DirR || type == QChar::DirEN || type == QChar::DirAN)
                    lastStrong = QChar::DirR;
                else if (type == QChar::DirL)
                    lastStrong = QChar::DirL;
            }
            inside = lastStrong;
        }
        types[std::size_t(open)] = inside;
        types[std::size_t(close)] = inside;
        // The toolkit looks for the marks after the closer by their own type, along the text,
        // and stops at anything else, a boundary neutral too.
        for (qsizetype i = close + 1; i < text.size() && text[i].direction() == QChar::DirNSM; ++i)
            types[std::size_t(i)] = inside;
    }
}

// Rules N1, N2: neutrals between two strong types of one direction take it (numbers count as
// right to left), others the embedding's; boundary neutrals keep their type.
void Resolution::resolveNeutrals(int run, Direction sos, Direction eos)
{
    const Direction embedding = strongOf(runs[std::size_t(run)].level);
    Direction lastStrong = sos;
    bool inNeutrals = false;
    SequenceCursor neutrals(runs, run);
    for (SequenceCursor at(runs, run);; ++at) {
        const Direction current = at.atEnd() ? eos : types[std::size_t(*at)];
        Direction strong = current;
        switch (current) {
        case QChar::DirEN:
        case QChar::DirAN:
            strong = QChar::DirR;
            [[fallthrough]];
        case QChar::DirL:
        case QChar::DirR:
            if (inNeutrals) {
                const Direction resolved = lastStrong == strong ? strong : embedding;
                for (; *neutrals != *at; ++neutrals) {
                    Direction &type = types[std::size_t(*neutrals)];
                    if (type != QChar::DirBN)
                        type = resolved;
                }
                inNeutrals = false;
            }
            lastStrong = strong;
            break;
        default:
            if (!inNeutrals) {
                inNeutrals = true;
                neutrals = at;
            }
            break;
        }
        if (at.atEnd())
            break;
    }
}

// Rules I1, I2.
void Resolution::resolveImplicit(int run)
{
    const int level = runs[std::size_t(run)].level;
    for (SequenceCursor at(runs, run); !at.atEnd(); ++at) {
        std::uint8_t &resolved = levels[std::size_t(*at)];
        switch (types[std::size_t(*at)]) {
        case QChar::DirBN:
            break;
        case QChar::DirL:
            resolved = std::uint8_t((level + 1) & ~1);
            break;
        case QChar::DirR:
            resolved = std::uint8_t(level | 1);
            break;
        default: // a number
            resolved = std::uint8_t((level + 2) & ~1);
            break;
        }
    }
}

// Rule X10: one isolating run sequence, its start and end of sequence from the levels of the
// runs beside it that hold more than removed characters.
void Resolution::resolveSequence(int run)
{
    const int level = runs[std::size_t(run)].level;
    int before = run - 1;
    while (before >= 0 && !runs[std::size_t(before)].hasContent)
        --before;
    const int levelBefore = before >= 0 ? runs[std::size_t(before)].level : baseLevel;
    int after = run;
    while (runs[std::size_t(after)].next >= 0)
        after = runs[std::size_t(after)].next;
    int levelAfter = baseLevel;
    if (runs[std::size_t(after)].next != UnmatchedIsolate) {
        ++after;
        while (after < int(runs.size()) && !runs[std::size_t(after)].hasContent)
            ++after;
        if (after < int(runs.size()))
            levelAfter = runs[std::size_t(after)].level;
    }
    const Direction sos = strongOf(std::max(levelBefore, level));
    const Direction eos = strongOf(std::max(levelAfter, level));
    resolveWeak(run, sos);
    resolveNumbersAndTerminators(run, sos);
    resolveBrackets(run, sos);
    resolveNeutrals(run, sos, eos);
    resolveImplicit(run);
}

// Rule L1 at the paragraph's end and at its separators; then the removed characters take the
// lower level of the two characters beside them (the paragraph's at its ends), as the toolkit
// keeps them in the text it reorders.
void Resolution::resetSeparatorsAndRemoved()
{
    const qsizetype n = text.size();
    bool trailing = true;
    for (qsizetype i = n - 1; i >= 0; --i) {
        const std::uint8_t flag = flags[std::size_t(i)];
        if (flag & SeparatorFlag) {
            levels[std::size_t(i)] = std::uint8_t(baseLevel);
            trailing = true;
        } else if (trailing && (flag & TrailingFlag)) {
            levels[std::size_t(i)] = std::uint8_t(baseLevel);
        } else {
            trailing = false;
        }
    }
    std::uint8_t last = std::uint8_t(baseLevel);
    qsizetype removedFrom = -1;
    for (qsizetype i = 0; i < n; ++i) {
        if (flags[std::size_t(i)] & RemovedFlag) {
            if (removedFrom < 0)
                removedFrom = i;
            levels[std::size_t(i)] = last;
            continue;
        }
        const std::uint8_t here = levels[std::size_t(i)];
        if (removedFrom >= 0 && here < last)
            std::fill(levels.begin() + removedFrom, levels.begin() + i, here);
        removedFrom = -1;
        last = here;
    }
    if (removedFrom >= 0 && baseLevel < last)
        std::fill(levels.begin() + removedFrom, levels.end(), std::uint8_t(baseLevel));
}

} // namespace

BidiParagraph::BidiParagraph(QStringView text, const QList<VisibleChars::Mark> &marks,
                             Qt::LayoutDirection direction)
{
    // The text as the layout holds it: each code unit of a mark a '*', a neutral character.
    QString shown = text.toString();
    for (const VisibleChars::Mark &mark : marks) {
        for (qsizetype i = mark.position; i < mark.position + mark.length; ++i)
            shown[i] = u'*';
    }
    if (direction == Qt::LayoutDirectionAuto)
        direction = startsRightToLeft(shown) ? Qt::RightToLeft : Qt::LeftToRight;
    m_baseLevel = direction == Qt::RightToLeft ? 1 : 0;
    resolve(shown);
}

void BidiParagraph::resolve(QStringView shown)
{
    const qsizetype n = shown.size();
    Resolution work;
    work.text = shown;
    work.baseLevel = m_baseLevel;
    work.levels.assign(std::size_t(n), 0);
    work.classify();
    m_trailable.resize(std::size_t(n));
    for (qsizetype i = 0; i < n; ++i)
        m_trailable[std::size_t(i)] = work.flags[std::size_t(i)] & TrailingFlag;
    if (mayReorder(shown, m_baseLevel) && n > 0) {
        work.resolveExplicit();
        for (int run = 0; run < int(work.runs.size()); ++run) {
            if (!work.runs[std::size_t(run)].continues)
                work.resolveSequence(run);
        }
        work.resetSeparatorsAndRemoved();
    }
    m_levels = std::move(work.levels);
    m_mixed = std::any_of(m_levels.cbegin(), m_levels.cend(),
                          [this](std::uint8_t level) { return level != m_baseLevel; });
    for (qsizetype i = 0; i < n; ++i) {
        if (i == 0 || m_levels[std::size_t(i)] != m_levels[std::size_t(i - 1)])
            m_runStarts.push_back(i);
    }
    m_runStarts.push_back(n);
}

qsizetype BidiParagraph::levelEnd(qsizetype position) const
{
    return *std::upper_bound(m_runStarts.cbegin(), m_runStarts.cend() - 1, position);
}

std::vector<BidiParagraph::Run> BidiParagraph::visualRuns(qsizetype start, qsizetype end) const
{
    std::vector<Run> runs;
    if (start >= end)
        return runs;
    // Rule L1: the spaces and controls at the line's end, on the paragraph's level.
    qsizetype kept = end;
    while (kept > start && m_trailable[std::size_t(kept - 1)])
        --kept;
    auto from = std::upper_bound(m_runStarts.cbegin(), m_runStarts.cend(), start) - 1;
    for (qsizetype at = start; at < kept; ++from) {
        const qsizetype to = std::min(*(from + 1), kept);
        runs.push_back({at, to, m_levels[std::size_t(at)]});
        at = to;
    }
    if (kept < end) {
        if (!runs.empty() && runs.back().level == m_baseLevel)
            runs.back().end = end;
        else
            runs.push_back({kept, end, m_baseLevel});
    }

    // Rule L2: from the highest level down to the lowest odd one, each stretch of runs at that
    // level or higher reversed.
    int highest = 0;
    int lowestOdd = MaxDepth + 2;
    for (const Run &run : runs) {
        highest = std::max(highest, run.level);
        lowestOdd = std::min(lowestOdd, run.level | 1);
    }
    for (int level = highest; level >= lowestOdd; --level) {
        for (auto run = runs.begin(); run != runs.end();) {
            if (run->level < level) {
                ++run;
                continue;
            }
            const auto stretch = run;
            while (run != runs.end() && run->level >= level)
                ++run;
            std::reverse(stretch, run);
        }
    }
    return runs;
}
