// SPDX-License-Identifier: MIT
// The browser page's words in Hungarian, the source language.
#include "patterns/words/page.hpp"

namespace szamsor::words {

std::string_view hungarianPageWord(PageWord word)
{
    switch (word) {
    case PageWord::Title:
        return "szamsor – számsorok megfejtése";
    case PageWord::Heading:
        return "Számsor-megfejtő";
    case PageWord::LanguageName:
        return "Magyar";
    case PageWord::LanguageLabel:
        return "Nyelv";
    case PageWord::TermsLabel:
        return "A számsor";
    case PageWord::TermsHint:
        return "A tagokat szóköz, vessző vagy pontosvessző választja el; a keresett tagot „?”, „_” vagy „…” jelöli. "
               "Kérdőjel nélkül a következő tagot keresi.";
    case PageWord::Solve:
        return "Megfejtés";
    case PageWord::WrongLabel:
        return "Egy tag hibás: melyik, és mi a helyes értéke?";
    case PageWord::OptionsLabel:
        return "Válaszlehetőségek (ha vannak)";
    case PageWord::OptionsPlaceholder:
        return "például 40, 42, 44";
    case PageWord::ResultHeading:
        return "Megoldás";
    case PageWord::ExamplesHeading:
        return "Példák";
    case PageWord::ExampleNext:
        return "a következő";
    case PageWord::ExampleMissing:
        return "a hiányzó";
    case PageWord::ExampleTwo:
        return "a következő kettő";
    case PageWord::ExampleWrong:
        return "a hibás tag";
    case PageWord::ExampleOptions:
        return "20, 25 vagy 30?";
    case PageWord::ExampleSix:
        return "hat tag";
    case PageWord::Footer:
        return "A számolás a böngészőben fut, hálózat nélkül. A feladat a címsorban marad (például {1}), így egy "
               "hivatkozás megoldva nyitja meg.";
    case PageWord::Hint:
        return "Tipp";
    case PageWord::HintMore:
        return "Még egy tipp";
    case PageWord::HintAnswer:
        return "Mutasd a megoldást";
    case PageWord::HintHidden:
        return "A megoldás rejtve van, amíg nem kéred.";
    case PageWord::SolutionHeading:
        return "Levezetés";
    case PageWord::SolutionCaption:
        return "A tagok, alattuk a sorok, amelyeket a szabály belőlük képez; a keresett hely oszlopa kiemelve.";
    case PageWord::SolutionAsked:
        return "keresett";
    case PageWord::ChainHeading:
        return "Az ablak szabálylánca";
    case PageWord::ChartTitle:
        return "A tagok helyük szerint: {1}";
    case PageWord::LegendTerm:
        return "ismert tag";
    case PageWord::PointTerm:
        return "tag";
    case PageWord::PointAnswer:
        return "válasz";
    case PageWord::PointWrong:
        return "hibás tag";
    case PageWord::PointCorrect:
        return "helyes érték";
    case PageWord::Place:
        return "{1}.";
    case PageWord::ListAnd:
        return " és ";
    case PageWord::CaptionNext:
        return "A következő tag:";
    case PageWord::CaptionNextTwo:
        return "A következő két tag:";
    case PageWord::CaptionMissing:
        return "A hiányzó tag ({1} hely):";
    case PageWord::CaptionMissingTwo:
        return "A hiányzó tagok ({1} hely):";
    case PageWord::CaptionWrong:
        return "A {1} tag hibás ({2}), helyesen:";
    case PageWord::Ambiguity:
        return "Két egyformán egyszerű olvasat mást ad: {1} vagy {2}.";
    case PageWord::AmbiguityWrong:
        return "{1} tag: {2}";
    case PageWord::NoSolution:
        return "Sajnos, a program ezt a sorozatot nem képes megfejteni :(";
    case PageWord::ErrorUnknownInWrong:
        return "Hibás tagot kereső feladatban nem lehet „?”.";
    case PageWord::ChainSolved:
        return "A 35 szabály láncolata (ahogy az ablak adja): {1}, szabály: {2}.";
    case PageWord::ChainUnsolved:
        return "A 35 szabály láncolata (ahogy az ablak adja): {1}";
    case PageWord::ChainReproduces:
        return "A szabály saját sorozata mind a hat elemet kiadja.";
    case PageWord::ChainMisses:
        return "A szabály saját sorozata nem adja ki mind a hat elemet.";
    case PageWord::LookSteps:
        return "Nézd meg, mennyivel nő vagy csökken egyik tagról a másikra: írd a szomszédos tagok különbségét "
               "alájuk.";
    case PageWord::LookFactors:
        return "Nézd meg, hányszorosa egy tag az előzőnek: írd a szomszédos tagok hányadosát alájuk.";
    case PageWord::LookThreads:
        return "Nézd külön a páratlan és a páros helyeken álló tagokat: két sorozat fonódik egymásba.";
    case PageWord::LookThirds:
        return "Nézd külön minden harmadik tagot.";
    case PageWord::LookKnown:
        return "Hasonlítsd össze egy jól ismert számsorozattal.";
    case PageWord::LookOperations:
        return "Nézd meg, milyen művelet visz egyik tagról a következőre.";
    case PageWord::LookBefore:
        return "Nézd meg, hogyan adódik egy tag az előtte állókból.";
    case PageWord::LookRepeat:
        return "Keress ismétlődést a tagok között.";
    case PageWord::LookSigns:
        return "Nézd külön az előjeleket és a tagok nagyságát.";
    case PageWord::LookDigits:
        return "Nézd meg az egyes tagok számjegyeit: a következő tag belőlük adódik.";
    case PageWord::LookGroups:
        return "Nézd a tagokat csoportonként: egy csoport utolsó tagja az előtte állókból adódik.";
    case PageWord::RowTerms:
        return "tagok";
    case PageWord::RowSteps:
        return "különbségek";
    case PageWord::RowStepsOfSteps:
        return "különbségek különbségei";
    case PageWord::RowFactors:
        return "hányadosok";
    case PageWord::RowOperations:
        return "műveletek";
    case PageWord::RowOdd:
        return "páratlan helyek";
    case PageWord::RowEven:
        return "páros helyek";
    case PageWord::RowThread:
        return "{1}. szál";
    case PageWord::RowSizes:
        return "nagyságok";
    case PageWord::RowValues:
        return "értékek";
    case PageWord::RowOthers:
        return "a többi hely";
    case PageWord::RowGroups:
        return "csoportok";
    case PageWord::KnownPrimes:
        return "prímszámok";
    case PageWord::KnownSquares:
        return "négyzetszámok";
    case PageWord::KnownCubes:
        return "köbszámok";
    case PageWord::KnownTriangular:
        return "háromszögszámok";
    case PageWord::KnownFactorials:
        return "faktoriálisok";
    case PageWord::KnownFibonacci:
        return "Fibonacci-számok";
    case PageWord::KnownPowers2:
        return "2 hatványai";
    case PageWord::KnownPowers3:
        return "3 hatványai";
    case PageWord::KnownCatalan:
        return "Catalan-számok";
    case PageWord::KnownBell:
        return "Bell-számok";
    case PageWord::KnownSelfPowers:
        return "n az n-ediken";
    case PageWord::KnownPrimeSquares:
        return "prímszámok négyzetei";
    case PageWord::KnownPrimeCubes:
        return "prímszámok köbei";
    }
    return {};
}

} // namespace szamsor::words
