// SPDX-License-Identifier: MIT
// The command line's messages in Hungarian, the source language. The
// no-solution message and the "Számot írj be!" that opens a refusal are the
// window's own texts.
#include "patterns/words/messages.hpp"

#include <string>

namespace szamsor::words::hu {
namespace {

constexpr std::string_view kInputError = "Számot írj be! ";

std::string quoted(std::string_view text, bool cut = false)
{
    return "„" + std::string(text) + (cut ? "…”" : "”");
}

std::string number(long long value)
{
    return std::to_string(value);
}

// "A" or "Az" before a numeral, as it is read out: "az 1.", "az 5.", "a 3.".
std::string article(long long value, bool capital)
{
    const std::string digits = std::to_string(value);
    const bool vowel = value == 1 || digits.front() == '5' || (value >= 1000 && value <= 1999);
    return std::string(capital ? "A" : "a") + (vowel ? "z " : " ");
}

// "A 3. helyen álló „x”", "A 3. felkínált válasz, „x”,": the subject of a sentence.
std::string subject(const patterns::ReadFailure& failure, const std::string& text)
{
    return article(failure.place, true) + number(failure.place) +
           (failure.inOptions ? ". felkínált válasz, " + text + "," : ". helyen álló " + text);
}

} // namespace

std::string help()
{
    return R"help(Használat: szamsor-cli [--explain] [--suggest] [--] E1 E2 E3 E4 E5 E6
           szamsor-cli [--explain] --suggest [--options A,B,...] [--] T1 ... Tn
           szamsor-cli [--explain] --wrong [--options A,B,...] [--] T1 ... Tn
           szamsor-cli [--suggest | --wrong]   (kötegelt mód: feladatok a standard bemeneten)

Egy egész számsorozat hetedik elemét keresi meg az első hatból, és
megfejti a számsoros feladatokat úgy, ahogy nyomtatva állnak.

Hat számból kiírja a hetedik elemet, amelyet a szabálylánc talál, vagy a
„nem képes megfejteni” üzenetet. A --explain kiírja a talált szabályt is,
közérthető szavakkal és a konkrét értékekkel, azt, hogy a szabály saját
sorozata kiadja-e mind a hat számot, és ha nem, egy általánosabb szabályt,
amely kiadja.

A --suggest a legvalószínűbb választ írja ki. Hat számnál a lánc hetedik
elemét, ha a szabálya mind a hatot kiadja, különben a legegyszerűbb
általános szabályét, amely kiadja. Egy 3–16 elemű feladatban legfeljebb
négy elem lehet ismeretlen, az utolsó ismert elem előtt legfeljebb kettő,
a jele „_”, „?”, „…” vagy „...” (a „_”-t nem kell idézőjelbe tenni a
parancssorban); a végén álló jel a következő
elemet kérdezi, két jel a következő kettőt, jel nélkül a következő elem a
kérdés. Több választ egy sorba ír, szóközzel elválasztva. Ha egy rövid
feladat ugyanolyan egyszerű olvasatai mást adnak, nincs válasz (a
--explain mindkettőt megnevezi).

A --wrong megkeresi a feladat egyetlen hibás elemét, és kiírja a helyét
(1-től számolva) és a helyes értékét, például „4 8”.

A --options mellett csak olyan olvasat válaszol, amelynek válasza a
felkínált válaszok (legfeljebb 8, vesszővel elválasztva) egyike; több
ismeretlen elemnél egy válasz mindegyiket megadhatja („38 43, 39 44”). Az
„A)”, „(b)” vagy „(1)” jelölést átugorja, a szavakkal írt válasz („Egyik
sem”) a többi közül egyiket sem jelenti.

Számok nélkül a standard bemenetről soronként egy sorozatot olvas (hat
számot szóközzel, tabulátorral vagy vesszővel elválasztva), és minden
sorra egy tabulátorokkal tagolt sort ír: outcome, tag, value, k, message;
a --suggest mellett még kettőt: suggestion és basis („chain” vagy a minta
azonosítója); a --wrong mellett: wrong, correct és basis. Mindkettő
mellett egy sorban 3–16 elem és ismeretlen elem jele is állhat, a
felkínált válaszok pedig egy „|” után:
  7 3 4 11 5 ? | 12, 11, 9, 7, 6
Az oszlopok a nyelvtől függetlenül mindig ugyanazok.

Az elemeket szóköz (bármely Unicode-szóköz, például nem törhető szóköz),
tabulátor, vessző vagy pontosvessző választja el; két vessző közötti üres
mezőt nem fogad el. A számok tízes számrendszerbeliek (-12, +7), vagy
tizenhatosak, ahogy az ablak olvassa őket ('$1A', x1A, 0x1A: legfeljebb 8
jegy, 32 bit). A szabálylánc hat száma 32 bites, egy nyomtatott feladat
elemei 64 bitesek. Negatív számot sosem vesz kapcsolónak; a „--” után
minden argumentum elem.

Kapcsolók:
  -e, --explain      megmagyarázza a választ
  -s, --suggest      a legvalószínűbb válasz, a láncból vagy egy mintából
  -w, --wrong        az egyetlen hibás elem: a helye és a helyes értéke
  -o, --options L    a felkínált válaszok, például 12,15,18,21
  -l, --lang L       az üzenetek és a magyarázat nyelve: hu vagy en
                     (különben a LANGUAGE, LC_ALL, LC_MESSAGES, LANG szerint:
                     magyar a hu, C, POSIX esetén vagy ha egyik sincs
                     megadva, egyébként angol)
  -h, --help         kiírja ezt a súgót, és kilép
  -V, --version      kiírja a változatot, és kilép

Kilépési kód: 0 van válasz (vagy a kötegelt bemenet végéig olvasva), 1
nincs válasz (nincs szabály, a --suggest és a --wrong mellett minta sem),
2 hibás használat vagy olvashatatlan elem.
)help";
}

std::string tryHelp()
{
    return "Segítség: szamsor-cli --help";
}

std::string unknownOption(std::string_view option)
{
    return "Ismeretlen kapcsoló: " + quoted(option) + ".";
}

std::string optionNeedsValue(std::string_view option)
{
    return "A(z) " + quoted(option) + " kapcsoló után meg kell adni az értékét.";
}

std::string unknownLanguage(std::string_view value)
{
    return "Ismeretlen nyelv: " + quoted(value) + ". A --lang értéke hu vagy en lehet.";
}

std::string suggestAndWrong()
{
    return "A --suggest és a --wrong mást kérdez: csak az egyiket add meg.";
}

std::string optionsWithoutQuestion()
{
    return "A --options a --suggest vagy a --wrong mellé való: a felkínált válaszok egy feladat kérdéséhez "
           "tartoznak.";
}

std::string optionsRepeated()
{
    return "A --options csak egyszer adható meg: írd az összes felkínált választ egy listába (például --options "
           "12,15,18).";
}

std::string optionsEmpty()
{
    return "A --options listája üres: add meg a felkínált válaszokat (például --options 12,15,18), vagy hagyd el a "
           "kapcsolót.";
}

std::string optionsInBatch()
{
    return "Kötegelt módban (a standard bemenetről olvasva) minden sor maga hozza a felkínált válaszait egy „|” "
           "után, például: 7 3 4 11 5 ? | 12, 11, 9, 7, 6. A --options egyetlen, argumentumként megadott "
           "feladathoz való.";
}

std::string explainInBatch()
{
    return "A --explain egy argumentumként megadott feladatot magyaráz meg (például szamsor-cli --explain 1 2 3 4 5 "
           "6); a kötegelt mód, amely a standard bemenetről olvas, magyarázat nélkül írja az oszlopait.";
}

std::string notSixNumbers(int count)
{
    return "A --suggest nélkül a szamsor-cli pontosan hat számot vár, itt " + number(count) +
           " van. Egy 3–16 elemű nyomtatott feladatot a --suggest olvas (például szamsor-cli --suggest 2 6 12 20).";
}

std::string unknownWithoutSuggest(int place)
{
    return article(place, true) + number(place) +
           ". helyen ismeretlen elem jele áll: hiányzó elemet a --suggest keres (például szamsor-cli --suggest 2 6 _ "
           "20 30 42).";
}

std::string notAnInteger(std::string_view text, int place)
{
    return std::string(kInputError) + article(place, true) + number(place) + ". helyen álló " + quoted(text) +
           " nem egész szám.";
}

std::string beyond32Bits(std::string_view text, int place)
{
    return std::string(kInputError) + article(place, true) + number(place) + ". helyen álló " + std::string(text) +
           " kívül esik a hat szám 32 bites tartományán (-2147483648 … 2147483647); egy nyomtatott feladat 64 bites "
           "elemeit a --suggest olvassa.";
}

std::string readFailure(const patterns::ReadFailure& failure, patterns::Question question)
{
    using patterns::ReadError;
    const std::string text = quoted(failure.textView(), failure.textCut);
    switch (failure.error) {
    case ReadError::None:
        break;
    case ReadError::NotANumber:
        if (failure.emptyField) {
            return std::string(kInputError) + article(failure.place, true) + number(failure.place) +
                   (failure.inOptions
                        ? ". felkínált válasz helyén két vessző között nem áll semmi: írd oda, vagy "
                          "törölj egy vesszőt."
                        : ". helyen két vessző között nem áll semmi: írd oda az elemet, vagy egy _ jelet, "
                          "ha ismeretlen.");
        }
        if (failure.inOptions && failure.unknownMark) {
            return std::string(kInputError) + article(failure.place, true) + number(failure.place) +
                   ". felkínált válasz, " + text +
                   ", ismeretlen elem jele: egy válasz szám, vagy szavak, például „Egyik sem”.";
        }
        if (failure.inOptions) {
            return std::string(kInputError) + article(failure.place, true) + number(failure.place) +
                   ". felkínált válasz, " + text + ", nem egész szám.";
        }
        return std::string(kInputError) + article(failure.place, true) + number(failure.place) + ". helyen álló " +
               text + " nem egész szám, és nem is ismeretlen elem jele (_, ?, …).";
    case ReadError::TooLarge:
        if (failure.hexadecimal) {
            return std::string(kInputError) + subject(failure, text) +
                   " több mint 8 tizenhatos jegyű: a tizenhatos számok 32 bitesek, ahogy az ablak olvassa őket.";
        }
        return std::string(kInputError) + subject(failure, text) +
               " kívül esik egy nyomtatott feladat 64 bites tartományán (-9223372036854775808 … 9223372036854775807).";
    case ReadError::TooFew:
        return "Egy feladathoz legalább 3 ismert elem kell, ebben " + number(failure.count) + " van.";
    case ReadError::TooMany:
        if (failure.inOptions) {
            return "Egy feladatnak legfeljebb 8 felkínált válasza lehet; " + article(failure.place, false) +
                   number(failure.place) + ". már túl sok.";
        }
        return "Egy feladat legfeljebb 16 elemű, ez " + number(failure.count) + " elemű.";
    case ReadError::TooManyUnknown:
        if (question == patterns::Question::Wrong) {
            return "A --wrong a hibás elemet az ismert elemek között keresi: " + article(failure.place, false) +
                   number(failure.place) +
                   ". helyen álló ismeretlen elem jele ide nem való (ismeretlen elemet a --suggest keres).";
        }
        if (failure.gaps) {
            return "Egy feladat az utolsó ismert eleme előtt legfeljebb két elemet hagyhat ki; ez " +
                   number(failure.count) + " elemet hagy ki.";
        }
        return "Egy feladat legfeljebb négy ismeretlen elemet kérdezhet; ebben " + number(failure.count) +
               " ismeretlen elem jele áll.";
    }
    return {};
}

std::string noSolution()
{
    return "Sajnos, a program ezt a sorozatot nem képes megfejteni :(";
}

std::string everyTermFits(std::string_view reading)
{
    return "Nincs hibás elem: minden elem illik a(z) " + std::string(reading) + " olvasatba.";
}

std::string chainError(std::string_view report)
{
    return "A szabálylánc hibával állt meg: " + std::string(report);
}

} // namespace szamsor::words::hu
