// SPDX-License-Identifier: MIT
// Recurrences: each element the sum, product or square of elements before
// it, plus a constant that may grow.
#include "patterns/core/search.hpp"
#include "patterns/families/params.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

namespace szamsor::patterns {

namespace {

RecurrenceKind recurrenceOf(const Level& level)
{
    return static_cast<RecurrenceKind>(level.row->variant);
}

Wide at(const Fitting& fitting, int i)
{
    return Wide{fitting.at(i)};
}

// The place being made and what it is made of.
struct Step {
    const Int* out; // the elements so far
    int i;          // the place being made
    Int before;     // out[i - 2], or 0
    Int previous;   // out[i - 1]
    Int total;      // the sum of every element so far (kept only for `sumsAll`), or
                    // their product (kept only for `multipliesAll`)
};

// One kind of recurrence with its facts and functions, in the order of
// RecurrenceKind.
struct KindRow {
    RecurrenceKind kind;
    int start;          // how many elements the recurrence starts from
    bool sumsAll;       // made of the sum of every element so far
    bool multipliesAll; // made of the product of every element so far
    // The first element the recurrence gives, tested before anything is built.
    bool (*firstFits)(const Fitting& fitting);
    // Finds the parameters beyond the start elements and offers them.
    void (*fit)(Fitting& fitting, RecurrenceParams& typed);
    // The element at step.i; false when it leaves the 64-bit range.
    bool (*next)(const Step& step, const RecurrenceParams& typed, Int& value);
};

// Offers the start elements alone, fixing `places` places.
template <int places> void offerStart(Fitting& fitting, RecurrenceParams& typed)
{
    offerTyped(fitting, typed, places);
}

// e2 = e0 + e1 + c, c not 0: offered fixing three places.
void offerSumPlus(Fitting& fitting, RecurrenceParams& typed)
{
    Int c = 0;
    if (!sub(fitting.at(2), fitting.at(1), c) || !sub(c, fitting.at(0), c) || c == 0) {
        return;
    }
    typed.addend = c;
    offerTyped(fitting, typed, 3);
}

// e2 = e0·e1 + c: the constant; false when it leaves the 64-bit range.
bool productAddend(const Fitting& fitting, RecurrenceParams& typed)
{
    Int product = 0;
    return mul(fitting.at(0), fitting.at(1), product) && sub(fitting.at(2), product, typed.addend);
}

// ---- Recurrences of the previous elements ------------------------------------------
// Sum2: the sum of the previous two; Sum2Plus: that plus a constant c;
// Sum3: the sum of the previous three; Product2: the product of the previous
// two; Linear2: a · previous + b · the one before, small integers a and b.
// Product2Plus: the product of the previous two plus a constant;
// Product2Growing: plus a number that grows evenly; SquarePlus: the square
// of the previous plus a constant; SquareBefore: the square of the one two
// back plus the previous; Skip3: the ones two and three back added; SumAll:
// the sum of every previous element, SumAllPlus: plus a constant;
// ProductAll: the product of every previous element; CubePlus: the cube of
// the previous plus a constant.
// Parameters: the start elements, then c, c and its growth, or a and b.
constexpr std::array kKinds = std::to_array<KindRow>({
    {.kind = RecurrenceKind::Sum2,
     .start = 2,
     .sumsAll = false,
     .multipliesAll = false,
     .firstFits = [](const Fitting& f) { return at(f, 2) == at(f, 0) + at(f, 1); },
     .fit = offerStart<2>,
     .next = [](const Step& s, const RecurrenceParams&, Int& value) { return add(s.before, s.previous, value); }},
    {.kind = RecurrenceKind::Sum2Plus,
     .start = 2,
     .sumsAll = false,
     .multipliesAll = false,
     .firstFits =
         [](const Fitting& f) {
             return f.count() < 4 || at(f, 3) - at(f, 2) - at(f, 1) == at(f, 2) - at(f, 1) - at(f, 0);
         },
     .fit = offerSumPlus,
     .next = [](const Step& s, const RecurrenceParams& typed,
                Int& value) { return add(s.before, s.previous, value) && add(value, typed.addend, value); }},
    {.kind = RecurrenceKind::Sum3,
     .start = 3,
     .sumsAll = false,
     .multipliesAll = false,
     .firstFits = [](const Fitting& f) { return f.count() >= 4 && at(f, 3) == at(f, 0) + at(f, 1) + at(f, 2); },
     .fit = offerStart<3>,
     .next = [](const Step& s, const RecurrenceParams&,
                Int& value) { return add(s.before, s.previous, value) && add(value, s.out[s.i - 3], value); }},
    {.kind = RecurrenceKind::Product2,
     .start = 2,
     .sumsAll = false,
     .multipliesAll = false,
     .firstFits = [](const Fitting& f) { return at(f, 2) == at(f, 0) * at(f, 1); },
     .fit = offerStart<2>,
     .next = [](const Step& s, const RecurrenceParams&, Int& value) { return mul(s.before, s.previous, value); }},
    {.kind = RecurrenceKind::Linear2,
     .start = 2,
     .sumsAll = false,
     .multipliesAll = false,
     .firstFits = [](const Fitting& f) { return f.count() >= 5; },
     .fit =
         [](Fitting& fitting, RecurrenceParams& typed) {
             // e2 = a·e1 + b·e0 and e3 = a·e2 + b·e1, solved by Cramer's rule.
             const Int e0 = fitting.at(0);
             const Int e1 = fitting.at(1);
             const Int e2 = fitting.at(2);
             const Int e3 = fitting.at(3);
             Int p = 0;
             Int q = 0;
             Int det = 0;
             Int aNum = 0;
             Int bNum = 0;
             Int a = 0;
             Int b = 0;
             if (!mul(e1, e1, p) || !mul(e0, e2, q) || !sub(p, q, det) || det == 0 || !mul(e2, e1, p) ||
                 !mul(e0, e3, q) || !sub(p, q, aNum) || !mul(e1, e3, p) || !mul(e2, e2, q) || !sub(p, q, bNum) ||
                 !divideExactly(aNum, det, a) || !divideExactly(bNum, det, b)) {
                 return;
             }
             constexpr std::uint64_t kSmall = 9;
             if (b == 0 || exact::magnitude(a) > kSmall || exact::magnitude(b) > kSmall || (a == 1 && b == 1)) {
                 return;
             }
             typed.previousFactor = a;
             typed.beforeFactor = b;
             offerTyped(fitting, typed, 4);
         },
     .next =
         [](const Step& s, const RecurrenceParams& typed, Int& value) {
             Int p = 0;
             Int q = 0;
             return mul(typed.previousFactor, s.previous, p) && mul(typed.beforeFactor, s.before, q) &&
                    add(p, q, value);
         }},
    {.kind = RecurrenceKind::Product2Plus,
     .start = 2,
     .sumsAll = false,
     .multipliesAll = false,
     // The constant from the first elements, checked on the next one (in
     // 128 bits: products of two 64-bit values fit).
     .firstFits =
         [](const Fitting& f) {
             return f.count() < 4 || at(f, 3) - at(f, 1) * at(f, 2) == at(f, 2) - at(f, 0) * at(f, 1);
         },
     .fit =
         [](Fitting& fitting, RecurrenceParams& typed) {
             if (productAddend(fitting, typed) && typed.addend != 0) {
                 offerTyped(fitting, typed, 3);
             }
         },
     .next = [](const Step& s, const RecurrenceParams& typed,
                Int& value) { return mul(s.before, s.previous, value) && add(value, typed.addend, value); }},
    {.kind = RecurrenceKind::Product2Growing,
     .start = 2,
     .sumsAll = false,
     .multipliesAll = false,
     .firstFits =
         [](const Fitting& f) {
             // The constants c, c + d, c + 2d of the first three products; with
             // elements beyond 2^62 the sums could leave 128 bits: the fit decides.
             constexpr Int kSmall = Int{1} << 62;
             const bool small = std::all_of(f.given.begin(), f.given.end(),
                                            [](Int value) { return value > -kSmall && value < kSmall; });
             // Four elements fix it (a gap's continuation); a fifth checks it.
             return f.count() == 4 ||
                    (f.count() >= 5 &&
                     (!small || (at(f, 4) - at(f, 2) * at(f, 3)) - (at(f, 3) - at(f, 1) * at(f, 2)) ==
                                    (at(f, 3) - at(f, 1) * at(f, 2)) - (at(f, 2) - at(f, 0) * at(f, 1))));
         },
     .fit =
         [](Fitting& fitting, RecurrenceParams& typed) {
             // e2 = e0·e1 + c, and e3 = e1·e2 + c + d: the constant and its growth.
             Int product = 0;
             Int next = 0;
             if (!productAddend(fitting, typed) || !mul(fitting.at(1), fitting.at(2), product) ||
                 !sub(fitting.at(3), product, next) || !sub(next, typed.addend, typed.growth) || typed.growth == 0) {
                 return;
             }
             offerTyped(fitting, typed, 4);
         },
     .next =
         [](const Step& s, const RecurrenceParams& typed, Int& value) {
             // c + d·(i - 2): the constant grows by d each element.
             Int p = 0;
             return mul(typed.growth, s.i - 2, p) && add(p, typed.addend, p) && mul(s.before, s.previous, value) &&
                    add(value, p, value);
         }},
    {.kind = RecurrenceKind::SquarePlus,
     .start = 1,
     .sumsAll = false,
     .multipliesAll = false,
     .firstFits = [](const Fitting& f) { return at(f, 2) - at(f, 1) * at(f, 1) == at(f, 1) - at(f, 0) * at(f, 0); },
     .fit =
         [](Fitting& fitting, RecurrenceParams& typed) {
             // e1 = e0² + c.
             Int square = 0;
             if (!mul(fitting.at(0), fitting.at(0), square) || !sub(fitting.at(1), square, typed.addend)) {
                 return;
             }
             offerTyped(fitting, typed, 2);
         },
     .next = [](const Step& s, const RecurrenceParams& typed,
                Int& value) { return mul(s.previous, s.previous, value) && add(value, typed.addend, value); }},
    {.kind = RecurrenceKind::SquareBefore,
     .start = 2,
     .sumsAll = false,
     .multipliesAll = false,
     .firstFits = [](const Fitting& f) { return at(f, 2) == at(f, 0) * at(f, 0) + at(f, 1); },
     .fit = offerStart<2>,
     .next = [](const Step& s, const RecurrenceParams&,
                Int& value) { return mul(s.before, s.before, value) && add(value, s.previous, value); }},
    {.kind = RecurrenceKind::Skip3,
     .start = 3,
     .sumsAll = false,
     .multipliesAll = false,
     .firstFits = [](const Fitting& f) { return f.count() >= 4 && at(f, 3) == at(f, 0) + at(f, 1); },
     .fit = offerStart<3>,
     .next = [](const Step& s, const RecurrenceParams&, Int& value) { return add(s.before, s.out[s.i - 3], value); }},
    {.kind = RecurrenceKind::SumAll,
     .start = 2,
     .sumsAll = true,
     .multipliesAll = false,
     .firstFits = [](const Fitting& f) { return at(f, 2) == at(f, 0) + at(f, 1); },
     .fit = offerStart<2>,
     .next = [](const Step& s, const RecurrenceParams&, Int& value) { return add(s.total, 0, value); }},
    {.kind = RecurrenceKind::SumAllPlus,
     .start = 2,
     .sumsAll = true,
     .multipliesAll = false,
     // e2 = e0 + e1 + c; without c it is SumAll.
     .firstFits = [](const Fitting& f) { return f.count() < 4 || at(f, 3) == 2 * at(f, 2); },
     .fit = offerSumPlus,
     .next = [](const Step& s, const RecurrenceParams& typed,
                Int& value) { return add(s.total, typed.addend, value); }},
    {.kind = RecurrenceKind::ProductAll,
     .start = 2,
     .sumsAll = false,
     .multipliesAll = true,
     .firstFits = [](const Fitting& f) { return at(f, 2) == at(f, 0) * at(f, 1); },
     .fit = offerStart<2>,
     .next = [](const Step& s, const RecurrenceParams&, Int& value) { return add(s.total, 0, value); }},
    {.kind = RecurrenceKind::CubePlus,
     .start = 1,
     .sumsAll = false,
     .multipliesAll = false,
     // e1 - e0³ = e2 - e1³, in 128 bits where the cubes fit; larger cubes
     // leave the 64-bit range and the fit refuses them.
     .firstFits =
         [](const Fitting& f) {
             constexpr Int kCubeRoot = 2097151; // the largest whose cube fits 64 bits
             return at(f, 0) >= -kCubeRoot && at(f, 0) <= kCubeRoot && at(f, 1) >= -kCubeRoot &&
                    at(f, 1) <= kCubeRoot &&
                    at(f, 2) - at(f, 1) * at(f, 1) * at(f, 1) == at(f, 1) - at(f, 0) * at(f, 0) * at(f, 0);
         },
     .fit =
         [](Fitting& fitting, RecurrenceParams& typed) {
             // e1 = e0³ + c.
             Int cube = 0;
             if (!mul(fitting.at(0), fitting.at(0), cube) || !mul(cube, fitting.at(0), cube) ||
                 !sub(fitting.at(1), cube, typed.addend) || typed.addend == 0) {
                 return;
             }
             offerTyped(fitting, typed, 2);
         },
     .next =
         [](const Step& s, const RecurrenceParams& typed, Int& value) {
             return mul(s.previous, s.previous, value) && mul(value, s.previous, value) &&
                    add(value, typed.addend, value);
         }},
});

constexpr bool inKindOrder()
{
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        if (static_cast<std::size_t>(kKinds[i].kind) != i) {
            return false;
        }
    }
    return kKinds.size() == static_cast<std::size_t>(RecurrenceKind::CubePlus) + 1;
}
static_assert(inKindOrder(), "one row a kind, in the order of RecurrenceKind");

const KindRow& kindRowOf(RecurrenceKind kind)
{
    return kKinds[static_cast<std::size_t>(kind)];
}

} // namespace

void fitRecurrence(Fitting& fitting)
{
    const auto kind = static_cast<RecurrenceKind>(fitting.row.variant);
    const KindRow& row = kindRowOf(kind);
    if (!row.firstFits(fitting)) {
        return;
    }
    RecurrenceParams typed;
    typed.kind = kind;
    typed.start = {fitting.at(0), fitting.at(1), fitting.at(2)};
    row.fit(fitting, typed);
}

bool generateRecurrence(const Level* levels, int count, Int* out)
{
    const KindRow& row = kindRowOf(recurrenceOf(levels[0]));
    const RecurrenceParams typed = RecurrenceParams::read(levels[0].params, row.kind);
    for (int i = 0; i < count && i < row.start; ++i) {
        out[i] = typed.start[static_cast<std::size_t>(i)];
    }
    // The running sum or product of every element so far.
    const auto accumulate = [&row](Int& total, Int value) {
        return row.multipliesAll ? mul(total, value, total) : add(total, value, total);
    };
    const bool keepsTotal = row.sumsAll || row.multipliesAll;
    Int total = row.multipliesAll ? 1 : 0;
    for (int i = 0; i < count && i < row.start && keepsTotal; ++i) {
        if (!accumulate(total, out[i])) {
            return false;
        }
    }
    for (int i = row.start; i < count; ++i) {
        const Step step{.out = out, .i = i, .before = i >= 2 ? out[i - 2] : 0, .previous = out[i - 1], .total = total};
        Int value = 0;
        if (!row.next(step, typed, value)) {
            return false;
        }
        out[i] = value;
        // The total past the last element is not needed.
        if (keepsTotal && !accumulate(total, value) && i + 1 < count) {
            return false;
        }
    }
    return true;
}

void explainRecurrence(const Level* /*levels*/, int /*count*/, Explanation& /*out*/)
{
    // The words read the kind and its numbers from the level itself.
}

} // namespace szamsor::patterns
