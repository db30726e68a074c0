// SPDX-License-Identifier: MIT
// Each family's clause in Hungarian, from its explanation and its typed
// parameters.
#include "patterns/core/record.hpp"
#include "patterns/families/params.hpp"
#include "patterns/words/family_words.hpp"
#include "patterns/words/hu/hungarian.hpp"
#include "patterns/words/writers.hpp"

#include <algorithm>
#include <array>

namespace szamsor::patterns::words::hu {
namespace {

// A well-known sequence's name and one of its terms.
struct KnownName {
    std::string_view name;     // "a prímszámok"
    std::string_view singular; // "prímszám"
};

KnownName knownName(const Explanation& e)
{
    static constexpr std::array<KnownName, 13> kNames{{
        {"a prímszámok", "prímszám"},
        {"a négyzetszámok", "négyzetszám"},
        {"a köbszámok", "köbszám"},
        {"a háromszögszámok", "háromszögszám"},
        {"a faktoriálisok", "faktoriális"},
        {"a Fibonacci-számok", "Fibonacci-szám"},
        {"a kettő hatványai", "kettőhatvány"},
        {"a három hatványai", "háromhatvány"},
        {"a Catalan-számok", "Catalan-szám"},
        {"a Bell-számok", "Bell-szám"},
        {"az n-edik hatványra emelt n számok", "önmagával hatványozott szám"},
        {"a prímszámok négyzetei", "prímnégyzet"},
        {"a prímszámok köbei", "prímköb"},
    }};
    static_assert(kNames.size() == static_cast<std::size_t>(KnownKind::PrimeCubes) + 1,
                  "one name a well-known sequence");
    return kNames[static_cast<std::size_t>(e.level.row->variant)];
}

// "a prímszámok", "a négyzetszámok közül minden második visszafelé".
void appendKnownName(std::string& out, const Explanation& e)
{
    const Int direction = KnownParams::read(e.level.params).direction;
    out += knownName(e).name;
    out += direction == 2 || direction == -2 ? " közül minden második" : "";
    out += direction < 0 ? " visszafelé" : "";
}

bool isPureKnown(const Explanation& e)
{
    if (e.family != Family::Known || e.level.row == nullptr) {
        return false;
    }
    const KnownParams typed = KnownParams::read(e.level.params);
    return typed.scale == 1 && typed.shift == 0;
}

// "az előző kettő szorzata", "3-mal több, mint az előző kettő szorzata".
void appendPlus(std::string& out, Int addend, std::string_view what)
{
    if (addend != 0) {
        appendDifference(out, addend, "több", "kevesebb");
        out += ", mint ";
    }
    out += what;
}

void appendPositiveNegative(std::string& out, const Explanation& e)
{
    out += "az elemek felváltva pozitívak és negatívak, nagyságuk pedig ";
    appendPart(out, e.inner[0]);
}

} // namespace

void appendPart(std::string& out, const Explanation& e)
{
    if (e.level.row != nullptr && e.level.row->isConstant()) {
        out += "mindig ";
        appendInt(out, PolynomialParams::read(e.level.params, 0).leading[0]);
        return;
    }
    if (isPureKnown(e)) {
        appendKnownName(out, e);
        out += " (";
        appendList(out, e.sequence);
        out += ')';
        return;
    }
    appendList(out, e.sequence);
    if (e.family == Family::Repeat) {
        out += " (ugyanaz ismétlődik)";
        return;
    }
    if (e.family == Family::Steps) {
        // The steps of steps: "ezek különbségei", not the neighbours again.
        out += " (ezek különbségei ";
        appendPart(out, e.inner[0]);
        out += ')';
        return;
    }
    out += " (";
    appendClause(out, e, Language::Hungarian);
    out += ')';
}

// ---- Series ---------------------------------------------------------------------------

void clausePolynomial(std::string& out, const Explanation& e)
{
    const int degree = e.level.row->variant;
    const Int last = PolynomialParams::read(e.level.params, degree).leading[static_cast<std::size_t>(degree)];
    switch (degree) {
    case 0:
        out += "minden elem ";
        appendInt(out, last);
        return;
    case 1:
        out += "számtani sorozat, minden elem ";
        appendDifference(out, last, "nagyobb az előzőnél", "kisebb az előzőnél");
        return;
    default:
        out += "a szomszédos elemek különbségei ";
        appendList(out, e.derived[0]);
        if (degree == 3 && e.derived.size() > 1) {
            out += ", ezek különbségei ";
            appendList(out, e.derived[1]);
            out += ", és azok";
        } else {
            out += ", és ezek";
        }
        out += " egyenletesen ";
        appendDifference(out, last, "nőnek", "csökkennek");
        return;
    }
}

void clauseGeometric(std::string& out, const Explanation& e)
{
    out += "mértani sorozat, minden elem ";
    appendScaled(out, "az előző", GeometricParams::read(e.level.params).ratio);
}

void clauseAffine(std::string& out, const Explanation& e)
{
    const AffineParams typed = AffineParams::read(e.level.params);
    out += "minden elem ";
    appendScaled(out, "az előző", typed.factor);
    appendAddend(out, typed.addend);
}

void clauseRepeat(std::string& out, const Explanation& e)
{
    static constexpr std::array<std::string_view, 5> kHowMany{"", "", "két", "három", "négy"};
    const RepeatParams typed = RepeatParams::read(e.level.params, e.level.row->variant);
    const auto period = static_cast<std::size_t>(std::clamp(typed.period, 0, 4));
    out += "ugyanaz a ";
    out += kHowMany[period];
    out += " szám ismétlődik (";
    appendList(out, std::span<const Int>(typed.block.data(), period));
    out += ')';
}

// ---- Well-known sequences -------------------------------------------------------------

void clauseKnown(std::string& out, const Explanation& e)
{
    const KnownParams typed = KnownParams::read(e.level.params);
    const Fraction scale = whole(typed.scale);
    const Int shift = typed.shift;
    if (scale == whole(1) && shift == 0) {
        appendKnownName(out, e);
        out += typed.direction == 1 ? " sorozata" : "";
        return;
    }
    out += "minden elem ";
    if (scale == whole(1)) {
        appendDifference(out, shift, "nagyobb", "kisebb");
        out += " a megfelelő ";
        out += knownName(e).singular;
        out += "nál";
    } else {
        out += "a megfelelő ";
        appendScaled(out, knownName(e).singular, scale);
        appendAddend(out, whole(shift));
    }
    out += " (";
    appendKnownName(out, e);
    out += " sorban ";
    appendList(out, e.derived[0]);
    out += ')';
}

void clausePlusMinus(std::string& out, const Explanation& e)
{
    const Int correction = PlusMinusParams::read(e.level.params).correction;
    out += "minden elem felváltva ";
    appendDifference(out, correction, "nagyobb, illetve kisebb", "kisebb, illetve nagyobb");
    out += " a megfelelő ";
    out += knownName(e).singular;
    out += "nál (";
    appendKnownName(out, e);
    out += " sorban ";
    appendList(out, e.derived[0]);
    out += ')';
}

void clausePlaceTimes(std::string& out, const Explanation& e)
{
    static constexpr std::array<std::pair<KnownKind, std::string_view>, 3> kFactors{{
        {KnownKind::PowersOf2, "2 n-edik hatványának"},
        {KnownKind::PowersOf3, "3 n-edik hatványának"},
        {KnownKind::Primes, "az n-edik prímszámnak"},
    }};
    const auto kind = static_cast<KnownKind>(e.level.row->variant);
    const int first = PlaceTimesParams::read(e.level.params).first;
    out += "minden elem ";
    for (const auto& [factorKind, words] : kFactors) {
        out += factorKind == kind ? words : "";
    }
    out += " az n-szerese, ahol n = ";
    appendInt(out, first);
    out += ", ";
    appendInt(out, first + 1);
    out += ", ";
    appendInt(out, first + 2);
    out += ", ... (a szorzók sorban ";
    appendList(out, e.derived[0]);
    out += ')';
}

// ---- Recurrences ----------------------------------------------------------------------

void clauseRecurrence(std::string& out, const Explanation& e)
{
    const auto kind = static_cast<RecurrenceKind>(e.level.row->variant);
    const RecurrenceParams typed = RecurrenceParams::read(e.level.params, kind);
    switch (kind) {
    case RecurrenceKind::Sum3:
        out += "a negyedik elemtől kezdve minden elem az előző három összege";
        return;
    case RecurrenceKind::Skip3:
        out += "a negyedik elemtől kezdve minden elem a két és a három hellyel korábbi elem összege";
        return;
    case RecurrenceKind::SquarePlus:
        out += "a második elemtől kezdve minden elem ";
        appendPlus(out, typed.addend, "az előző elem négyzete");
        return;
    case RecurrenceKind::CubePlus:
        out += "a második elemtől kezdve minden elem ";
        appendPlus(out, typed.addend, "az előző elem köbe");
        return;
    default:
        break;
    }
    out += "a harmadik elemtől kezdve minden elem ";
    switch (kind) {
    case RecurrenceKind::Product2Plus:
        appendPlus(out, typed.addend, "az előző kettő szorzata");
        return;
    case RecurrenceKind::Product2Growing: {
        // The addends one by one: "+1, +2, +3".
        out += "az előző kettő szorzata, és ehhez rendre ";
        std::vector<StepOperation> addends;
        for (std::size_t i = 2; i < e.sequence.size(); ++i) {
            addends.push_back({whole(1), whole(typed.addend + typed.growth * static_cast<Int>(i - 2))});
        }
        appendOperations(out, addends, ", ", "+0");
        out += " járul";
        return;
    }
    case RecurrenceKind::SquareBefore:
        out += "az azelőtti elem négyzetének és az előző elemnek az összege";
        return;
    case RecurrenceKind::SumAll:
    case RecurrenceKind::SumAllPlus:
        appendPlus(out, typed.addend, "az összes előző elem összege");
        return;
    case RecurrenceKind::Sum2:
        out += "az előző kettő összege";
        return;
    case RecurrenceKind::Product2:
        out += "az előző kettő szorzata";
        return;
    case RecurrenceKind::ProductAll:
        out += "az összes előző elem szorzata";
        return;
    case RecurrenceKind::Sum2Plus:
        appendDifference(out, typed.addend, "több", "kevesebb");
        out += ", mint az előző kettő összege";
        return;
    case RecurrenceKind::Linear2:
    case RecurrenceKind::Sum3:
    case RecurrenceKind::Skip3:
    case RecurrenceKind::SquarePlus:
    case RecurrenceKind::CubePlus:
        break;
    }
    // a · previous + b · the one before.
    bool first = true;
    for (const auto& [factor, what] :
         {std::pair{typed.previousFactor, "az előző"}, std::pair{typed.beforeFactor, "az azelőtti"}}) {
        if (factor == 0) {
            continue;
        }
        if (!first || factor < 0) {
            out += factor < 0 ? (first ? "mínusz " : ", mínusz ") : ", plusz ";
        }
        first = false;
        out += what;
        if (factor != 1 && factor != -1) {
            out += ' ';
            appendTimes(out, whole(factor).magnitude());
        }
    }
}

// ---- Operations -----------------------------------------------------------------------

void clauseCycle(std::string& out, const Explanation& e)
{
    if (e.operations.size() == 2) {
        out += "felváltva ";
        appendOperations(out, e.operations, " és ", kUnchanged);
        out += " következik";
        return;
    }
    out += "sorban ";
    appendOperations(out, e.operations, " és ", kUnchanged);
    out += " következik, majd újra elölről";
}

void clauseGrowing(std::string& out, const Explanation& e)
{
    const GrowingParams typed = GrowingParams::read(e.level.params);
    out += typed.divides ? "minden elem az előző osztva egyre " : "minden elem az előző szorozva egyre ";
    out += typed.change > 0 ? "nagyobb számmal (" : "kisebb számmal (";
    appendOperations(out, e.operations, ", ", "×1");
    out += ')';
}

void clauseGrowingAffine(std::string& out, const Explanation& e)
{
    out += GrowingAffineParams::read(e.level.params).addsFirst
               ? "minden elemet az előzőből egy összeadás és egy szorzás adja"
               : "minden elemet az előzőből egy szorzás és egy összeadás adja";
    out += ", lépésenként változó számokkal (";
    appendOperations(out, e.operations, ", ", kUnchanged);
    out += ')';
}

void clauseAlternateGrowing(std::string& out, const Explanation& e)
{
    const AlternateParams typed = AlternateParams::read(e.level.params);
    out += "felváltva ";
    out += typed.divides ? "osztás" : "szorzás";
    out += typed.subtracts ? " és kivonás" : " és összeadás";
    out += typed.change > 0 ? ", egyre nagyobb számmal (" : ", egyre kisebb számmal (";
    // Multiplying and adding take turns: which one changes nothing is told by its place.
    if (typed.addsFirst) {
        appendOperations(out, e.operations, ", ", kUnchanged,
                         [](std::size_t step) -> std::string_view { return step % 2 == 0 ? "+0" : "×1"; });
    } else {
        appendOperations(out, e.operations, ", ", kUnchanged,
                         [](std::size_t step) -> std::string_view { return step % 2 == 0 ? "×1" : "+0"; });
    }
    out += ')';
}

// ---- Layouts --------------------------------------------------------------------------

void clauseInterleaved(std::string& out, const Explanation& e)
{
    if (e.inner.size() == 3) {
        out += "három sorozat váltakozik, az 1., 4., 7., … helyen ";
        appendPart(out, e.inner[0]);
        out += ", a 2., 5., 8., … helyen ";
        appendPart(out, e.inner[1]);
        out += ", a 3., 6., 9., … helyen pedig ";
        appendPart(out, e.inner[2]);
        return;
    }
    out += "két sorozat váltakozik, a páratlan helyeken ";
    appendPart(out, e.inner[0]);
    out += ", a páros helyeken pedig ";
    appendPart(out, e.inner[1]);
}

void clauseEveryThird(std::string& out, const Explanation& e)
{
    static constexpr std::array<std::string_view, 3> kPlaces{"az 1., 4., 7. helyen", "a 2., 5., 8. helyen",
                                                             "a 3., 6., 9. helyen"};
    const EveryThirdParams typed = EveryThirdParams::read(e.level.params);
    const auto phase = static_cast<std::size_t>(typed.phase);
    out += kPlaces[phase % 3];
    if (typed.specialStep == 0) {
        out += " mindig ";
        appendInt(out, typed.specialFirst);
    } else {
        out += ' ';
        std::vector<Int> special;
        for (std::size_t i = phase; i < e.sequence.size(); i += 3) {
            special.push_back(e.sequence[i]);
        }
        appendList(out, special);
        out += " (";
        appendDifference(out, typed.specialStep, "nő", "csökken");
        out += ')';
    }
    out += " áll, a többi helyen ";
    appendPart(out, e.inner[0]);
}

void clauseTwice(std::string& out, const Explanation& e)
{
    out += "minden érték kétszer szerepel egymás után";
    out += TwiceParams::read(e.level.params).alone != 0 ? " (az első csak egyszer)" : "";
    out += ", és az értékek ";
    appendPart(out, e.inner[0]);
}

void clauseNTimes(std::string& out, const Explanation& e)
{
    static constexpr std::array<std::string_view, 4> kTimes{"", "egyszer", "kétszer", "háromszor"};
    const NTimesParams typed = NTimesParams::read(e.level.params);
    out += "minden érték eggyel többször szerepel, mint az előző (az első ";
    out += kTimes[static_cast<std::size_t>(std::clamp(typed.firstBlock, 0, 3))];
    out += "), és ";
    appendDifference(out, typed.step, "nagyobb", "kisebb");
    out += " nála";
}

// ---- Derived --------------------------------------------------------------------------

void clauseSteps(std::string& out, const Explanation& e)
{
    out += "a szomszédos elemek különbségei ";
    appendPart(out, e.inner[0]);
}

void clauseQuotients(std::string& out, const Explanation& e)
{
    out += QuotientsParams::read(e.level.params).divides ? "minden elem az előző osztva egy számmal, és az osztók "
                                                         : "minden elem az előző többszöröse, és a szorzók ";
    appendPart(out, e.inner[0]);
}

void clauseSigns(std::string& out, const Explanation& e)
{
    appendPositiveNegative(out, e);
}

void clauseAlternating(std::string& out, const Explanation& e)
{
    // The whole series names its sizes; a part of a layout, which lists its
    // values already, only how they change.
    if (e.given > 0 && !e.inner.empty()) {
        appendPositiveNegative(out, e);
        return;
    }
    out += "felváltva pozitív és negatív, nagysága egyenletesen ";
    appendDifference(out, AlternatingParams::read(e.level.params).step, "nő", "csökken");
}

void clauseGrowingFraction(std::string& out, const Explanation& e)
{
    const bool divides = GrowingFractionParams::read(e.level.params).divides;
    out += divides ? "minden elem az előző osztva egyenletesen változó számmal ("
                   : "minden elem az előző szorozva egyenletesen változó számmal (";
    appendFractionFactors(out, e.operations, divides);
    out += ')';
}

void clauseFollows(std::string& out, const Explanation& e)
{
    out += "a páratlan helyeken ";
    appendPart(out, e.inner[0]);
    const FollowsParams typed = FollowsParams::read(e.level.params);
    if (typed.multiplies) {
        out += ", minden páros helyen pedig ";
        appendScaled(out, "az előtte álló elem", typed.operand);
        out += " áll";
    } else {
        out += ", minden páros helyen pedig az előtte állónál ";
        appendDifference(out, typed.operand.num(), "nagyobb", "kisebb");
        out += " szám áll";
    }
}

void clauseFixedGrowing(std::string& out, const Explanation& e)
{
    out += "felváltva egy mindig ugyanolyan és egy egyenletesen változó művelet következik (";
    appendOperations(out, e.operations, ", ", kUnchanged);
    out += ')';
}

void clauseCycle4(std::string& out, const Explanation& e)
{
    out += "sorban ";
    appendOperations(out, e.operations, " és ", kUnchanged);
    out += " következik, majd újra elölről";
}

void clauseEveryOther(std::string& out, const Explanation& e)
{
    static constexpr std::array<std::string_view, 2> kPlaces{"a 3., 5., 7. helyen", "a 4., 6., 8. helyen"};
    static constexpr std::array<std::string_view, 3> kMade{
        "az előző két elem összege", "az előző két elem különbsége (a korábbiból kivonva a későbbit)",
        "az előző két elem különbsége (a későbbiből kivonva a korábbit)"};
    const EveryOtherParams typed = EveryOtherParams::read(e.level.params);
    out += kPlaces[typed.phase != 0 ? 1 : 0];
    out += " mindig ";
    out += kMade[static_cast<std::size_t>(std::clamp(typed.madeOf, 0, 2))];
    out += " áll, a többi helyen ";
    // Values taken as they are, with no pattern of their own, are listed.
    if (e.inner[0].level.row == nullptr) {
        appendList(out, e.inner[0].sequence);
    } else {
        appendPart(out, e.inner[0]);
    }
}

// ---- Groups ---------------------------------------------------------------------------

void clauseGroups(std::string& out, const Explanation& e)
{
    static constexpr std::array<std::string_view, 8> kPairs{"az előtte álló elemnél",
                                                            "az előtte álló elem",
                                                            "az előtte álló elem négyzete",
                                                            "az előtte álló elem köbe",
                                                            "az előtte álló elem negyedik hatványa",
                                                            "az előtte álló elem négyzetgyöke",
                                                            "az előtte álló elem köbgyöke",
                                                            "az előtte álló elem negyedik gyöke"};
    static constexpr std::array<std::string_view, 6> kTriples{
        "az előtte álló kettő összege",
        "az előtte álló kettő különbsége (az elsőből kivonva a másodikat)",
        "az előtte álló kettő különbsége (a másodikból kivonva az elsőt)",
        "az előtte álló kettő szorzata",
        "az előtte álló kettő hányadosa (az első osztva a másodikkal)",
        "az előtte álló kettő hányadosa (a második osztva az elsővel)"};
    const GroupsParams typed = GroupsParams::read(e.level.params, e.level.row->variant);
    const auto relation = static_cast<std::size_t>(std::max(typed.relation, 0));
    const Int constant = typed.constant;
    if (typed.size == 3) {
        out += "az elemek hármasával csoportosítva, minden hármas utolsó eleme ";
        out += kTriples[std::min(relation, kTriples.size() - 1)];
        return;
    }
    out += "az elemek párosával csoportosítva, minden pár második eleme ";
    if (relation == groups::PairPlus) {
        out += kPairs[0];
        out += ' ';
        appendDifference(out, constant, "nagyobb", "kisebb");
        out += " szám";
        return;
    }
    if (relation == groups::PairTimes) {
        appendScaled(out, kPairs[1], whole(constant));
        return;
    }
    out += kPairs[std::min(relation, kPairs.size() - 1)];
    if (constant != 0) {
        out += constant > 0 ? " plusz " : " mínusz ";
        appendInt(out, constant > 0 ? constant : -constant);
    }
}

// ---- Digits ---------------------------------------------------------------------------

void clauseDigits(std::string& out, const Explanation& e)
{
    static constexpr std::array<std::string_view, 3> kRules{
        "minden elem az előző elem és számjegyei összegének összege",
        "minden elem az előző elem és számjegyei szorzatának összege",
        "minden elem az előző elem számjegyeinek szorzata",
    };
    out += kRules[static_cast<std::size_t>(e.level.row->variant)];
}

// ---- The last resort ------------------------------------------------------------------

void clauseOneSeries(std::string& out, const Explanation& e)
{
    const bool odd = OneSeriesParams::read(e.level.params).parity == 0;
    out += odd ? "a páratlan helyeken " : "a páros helyeken ";
    appendPart(out, e.inner[0]);
    out += odd ? " áll, a páros helyeken pedig csak " : " áll, a páratlan helyeken pedig csak ";
    out += e.inner[1].sequence.size() > 1 && e.inner[1].sequence[1] > e.inner[1].sequence[0] ? "egyre nagyobb"
                                                                                             : "egyre kisebb";
    out += " számok (";
    appendList(out, e.inner[1].sequence);
    out += ')';
}

} // namespace szamsor::patterns::words::hu
