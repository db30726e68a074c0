#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The browser page (web/) in headless Chromium, opened from disk as a user
opens it: puzzles of every form typed into it, its messages, its two
languages, the worked solution and the hints, keyboard-only use, its layout
on a phone and a desktop, its address, and its answers compared byte for
byte with szamsor-cli's over generated puzzles, each advice checked against
the page's JSON schema.

  browser_test.py --page INDEX_HTML --cli SZAMSOR_CLI [--schema JSON]
                  [--chromium PATH] [--chromedriver PATH] [--per-form N]
                  [--screenshots DIR]
"""

import argparse
import concurrent.futures
import json
import os
import pathlib
import re
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import Browser  # noqa: E402
from puzzles import Puzzle, generate  # noqa: E402
from schema import errors as schema_errors  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

NO_SOLUTION = "Sajnos, a program ezt a sorozatot nem képes megfejteni :("
HUNGARIAN_LETTERS = set("áéíóöőúüűÁÉÍÓÖŐÚÜŰ")
LONGEST = ("-9223372036854775808", "9223372036854775807")

ARGS = None


def run_cli(args):
    """What szamsor-cli prints for a puzzle: its one line and exit status."""
    done = subprocess.run([ARGS.cli] + args, capture_output=True, text=True, check=False)
    return done.stdout, done.returncode


def cli_answer(puzzle):
    """szamsor-cli's answer line, or None when it rejects the text."""
    out, status = run_cli(puzzle.cli_args())
    if status == 2:
        return None
    if status not in (0, 1) or out.count("\n") != 1:
        raise AssertionError("szamsor-cli %s: status %d, output %r" % (puzzle.cli_args(), status, out))
    return out[:-1]


def cli_batch_answers(puzzles, wrong):
    """szamsor-cli's answers in batch mode, one input line a puzzle: the
    suggestion column, or the wrong term's place and value columns."""
    text = "".join(" ".join(p.terms) + "\n" for p in puzzles)
    out = subprocess.run([ARGS.cli, "--wrong" if wrong else "--suggest"], input=text, capture_output=True,
                         text=True, check=True).stdout
    rows = [line.split("\t") for line in out.split("\n")[:-1]]
    if len(rows) != len(puzzles):
        raise AssertionError("szamsor-cli wrote %d lines for %d puzzles" % (len(rows), len(puzzles)))
    if wrong:
        return [" ".join(row[5:7]) if row[5] else "" for row in rows]
    return [row[5] for row in rows]


def cli_explanation(puzzle):
    """szamsor-cli --explain: the answer line and the explanation's lines."""
    args = puzzle.cli_args()
    out, _ = run_cli(args[:1] + ["--explain"] + args[1:])
    return out.rstrip("\n").split("\n")


class Page(unittest.TestCase):
    browser = None

    @classmethod
    def setUpClass(cls):
        cls.browser = Browser(ARGS.chromium, ARGS.chromedriver)
        cls.driver = cls.browser.driver
        cls.url = pathlib.Path(ARGS.page).resolve().as_uri()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def setUp(self):
        self.browser.viewport(1280, 900, mobile=False)
        self.browser.open(self.url)

    # --- helpers --------------------------------------------------------
    def by_id(self, name):
        return self.driver.find_element(By.ID, name)

    def type_puzzle(self, puzzle, enter=True):
        """Types the puzzle as a user does: the toggle, the options, the terms, Enter."""
        wrong = self.by_id("wrong")
        if wrong.is_selected() != puzzle.wrong:
            wrong.click()
        for name, text in (("options", puzzle.options_text), ("terms", puzzle.text)):
            field = self.by_id(name)
            field.clear()
            field.send_keys(text)
        if enter:
            self.by_id("terms").send_keys(Keys.ENTER)

    def shown(self):
        """What the page shows now, read from the document."""
        return self.driver.execute_script(
            """
            const $ = (id) => document.getElementById(id);
            const point = (c) => c && {place: c.dataset.place, value: c.dataset.value,
                                       cy: parseFloat(c.getAttribute('cy'))};
            const points = (kind) => Array.from(document.querySelectorAll('#chart circle.' + kind)).map(point);
            return {
              answerLine: $('answer').getAttribute('data-answer'),
              values: Array.from($('answer').querySelectorAll('.value')).map((v) => v.textContent),
              hintStep: $('answer').getAttribute('data-hint-step'),
              hints: Array.from($('hints').querySelectorAll('li')).map((li) => li.textContent),
              solution: $('solution').hidden ? null : Array.from($('solution').querySelectorAll('tbody tr')).map(
                  (tr) => [tr.className, tr.querySelector('th').textContent].concat(
                      Array.from(tr.querySelectorAll('td')).filter((td) => td.textContent !== '')
                        .map((td) => td.textContent))),
              askedColumns: Array.from($('solution').querySelectorAll('thead th.asked')).map(
                  (th) => parseInt(th.textContent)),
              rawHash: location.hash,
              answer: $('answer').textContent,
              caption: $('caption').textContent,
              ambiguity: $('ambiguity').hidden ? null : $('ambiguity').textContent,
              explanation: Array.from($('explanation').querySelectorAll('p')).map((p) => p.textContent),
              chartShown: !$('chart').hidden,
              terms: points('term'), answers: points('answer'), wrong: points('wrong'), correct: points('correct'),
              chain: $('chain').hidden ? null : Array.from($('chain').querySelectorAll('p')).map((p) => p.textContent),
              termsMessage: $('terms-message').textContent,
              optionsMessage: $('options-message').textContent,
              termsInvalid: $('terms').getAttribute('aria-invalid'),
              optionsInvalid: $('options').getAttribute('aria-invalid'),
              hash: decodeURIComponent(location.hash),
            };"""
        )

    def wait_answer(self, line):
        self.browser.wait_for("return document.getElementById('answer').getAttribute('data-answer') === arguments[0]",
                              10, line)

    # --- puzzles typed into the page --------------------------------------
    def test_typed_puzzles_of_every_form(self):
        # The answer each puzzle has by its evident rule, the places the chart
        # marks as answers, and for a wrong term its place and printed value.
        cases = [
            (Puzzle("next", "2 6 12 20 30".split()), "42", "A következő tag:", [("6", "42")], None),
            (Puzzle("next", "2 4 6 8 ?".split()), "10", "A következő tag:", [("5", "10")], None),
            (Puzzle("missing", "2 6 ? 20 30 42".split()), "12", "A hiányzó tag (3. hely):", [("3", "12")], None),
            (Puzzle("missing", "? 10 15 20 25".split()), "5", "A hiányzó tag (1. hely):", [("1", "5")], None),
            (Puzzle("next", "3 5 9 17 ? ?".split()), "33 65", "A következő két tag:", [("5", "33"), ("6", "65")],
             None),
            (Puzzle("missing", "1 4 ? 16 25 ? 49".split()), "9 36", "A hiányzó tagok (3. és 6. hely):",
             [("3", "9"), ("6", "36")], None),
            (Puzzle("wrong", "2 6 12 21 30 42 56".split(), wrong=True), "4 20", "A 4. tag hibás (21), helyesen:", [],
             ("4", "21", "20")),
            (Puzzle("options", "5 10 10 15 15".split(), options=[20, 25, 30]), "20", "A következő tag:", [("6", "20")],
             None),
            (Puzzle("options", "1 4 9 16 ?".split(), options=[20, 25, 36]), "25", "A következő tag:", [("5", "25")],
             None),
            (Puzzle("six", "2 3 5 7 11 13".split()), "17", "A következő tag:", [("7", "17")], None),
            (Puzzle("six", "1 2 3 4 5 6".split()), "7", "A következő tag:", [("7", "7")], None),
            (Puzzle("six", "32 48 72 108 162 243".split()), "364.5", "A következő tag:", [("7", "364.5")], None),
        ]
        for puzzle, answer, caption, answers, wrong in cases:
            with self.subTest(puzzle=puzzle):
                self.assertEqual(cli_answer(puzzle), answer, "szamsor-cli disagrees with the evident rule")
                self.type_puzzle(puzzle)
                self.wait_answer(answer)
                shown = self.shown()
                self.assertEqual(shown["caption"], caption)
                self.assertEqual(shown["answer"], wrong[2] if wrong else answer)
                self.assertEqual(shown["values"], (wrong[2] if wrong else answer).split())
                # The explanation is szamsor-cli's, line for line; for six
                # integers the large answer's own reading comes first, the
                # chain's rule after it.
                explanation = cli_explanation(puzzle)[1:]
                if puzzle.form == "six":
                    self.assertEqual(sorted(shown["explanation"]), sorted(explanation))
                    chain_first = explanation[0].startswith("A talált szabály")
                    basis_is_chain = shown["chain"] and "mind a hat elemet kiadja" in shown["chain"][1]
                    self.assertEqual(shown["explanation"][0].startswith("A talált szabály"), bool(basis_is_chain),
                                     shown["explanation"])
                    self.assertTrue(chain_first)
                else:
                    self.assertEqual(shown["explanation"], explanation)
                self.assertTrue(shown["explanation"])
                self.assertEqual([(p["place"], p["value"]) for p in shown["answers"]], answers)
                known = [t for t in puzzle.terms if t != "?"]
                if wrong:
                    self.assertEqual([(p["place"], p["value"]) for p in shown["wrong"]], [wrong[:2]])
                    self.assertEqual([(p["place"], p["value"]) for p in shown["correct"]], [(wrong[0], wrong[2])])
                    known.remove(wrong[1])
                else:
                    self.assertEqual(shown["wrong"] + shown["correct"], [])
                self.assertEqual([p["value"] for p in shown["terms"]], known)
                # Greater values are drawn higher: the marked points sit where
                # their values belong among the terms.
                points = shown["terms"] + shown["answers"] + shown["wrong"] + shown["correct"]
                for a in points:
                    for b in points:
                        if float(a["value"]) > float(b["value"]):
                            self.assertLess(a["cy"], b["cy"], (a, b))
                # The window's chain, for exactly six integers only.
                if puzzle.form == "six":
                    # The batch mode's columns: the chain's outcome, tag and
                    # value, and "chain" as the basis when its rule's own
                    # sequence gives back all six.
                    out = subprocess.run([ARGS.cli, "--suggest"], input=" ".join(puzzle.terms) + "\n",
                                         capture_output=True, text=True, check=True).stdout
                    columns = out.rstrip("\n").split("\t")
                    self.assertEqual(columns[0], "solved")
                    verdict = "mind a hat elemet kiadja" if columns[6] == "chain" else "nem adja ki mind a hat elemet"
                    self.assertEqual(shown["chain"], [
                        "A 35 szabály láncolata (ahogy az ablak adja): %s, szabály: %s." % (columns[2], columns[1]),
                        "A szabály saját sorozata %s." % verdict])
                else:
                    self.assertIsNone(shown["chain"])

    def test_ambiguous_puzzle_names_both_readings(self):
        # Equally simple readings that disagree: nothing is answered, and the
        # page names both answers as the explanation names both readings.
        cases = [
            (Puzzle("next", "5 10 10 15 15".split()), "15 vagy 20"),
            (Puzzle("wrong", "2 6 12 21 30 42".split(), wrong=True), "1. tag: 0 vagy 4. tag: 20"),
        ]
        for puzzle, answers in cases:
            with self.subTest(puzzle=puzzle):
                self.assertEqual(cli_answer(puzzle), NO_SOLUTION)
                self.type_puzzle(puzzle)
                self.wait_answer(NO_SOLUTION)
                shown = self.shown()
                self.assertEqual(shown["answer"], NO_SOLUTION)
                self.assertEqual(shown["ambiguity"], "Két egyformán egyszerű olvasat mást ad: %s." % answers)
                explanation = cli_explanation(puzzle)[1:]
                self.assertEqual(shown["explanation"], explanation)
                self.assertEqual(len(explanation), 3)
                self.assertEqual(shown["answers"] + shown["wrong"] + shown["correct"], [])

    def test_no_solution_message(self):
        puzzle = Puzzle("next", "3 1 4 1 5 9 2 6".split())
        self.assertEqual(cli_answer(puzzle), NO_SOLUTION)
        self.type_puzzle(puzzle)
        self.wait_answer(NO_SOLUTION)
        shown = self.shown()
        self.assertEqual(shown["answer"], NO_SOLUTION)
        self.assertEqual(shown["answers"] + shown["wrong"], [])
        self.assertEqual(shown["termsMessage"], "")

    def test_bad_text_is_reported_at_its_field_and_nothing_is_computed(self):
        # First a good puzzle, so that a stale answer would show.
        # The reader's reason names the refused text and its place, or the limit.
        cases = [
            ("2, 6, x, 20, 30", "", "terms", ["„x”", "3."]),
            ("2 6 12 20 30", "20, 4o", "options", ["„4o”", "2."]),
            ("2 6 12.5 20 30", "", "terms", ["„12.5”", "3."]),
            ("1 2 9223372036854775808", "", "terms", ["„9223372036854775808”", "9223372036854775807"]),
            (" ".join(str(i) for i in range(17)), "", "terms", ["16", "17"]),
            ("1 2 3", "1 2 3 4 5 6 7 8 9", "options", ["8", "9."]),
            ("1 ? 3 ? 5 ? 7", "", "terms", ["két", "3"]),
            ("1 2 3 ? ? ? ? ?", "", "terms", ["négy", "5"]),
        ]
        for terms, options, field, parts in cases:
            with self.subTest(terms=terms, options=options):
                self.type_puzzle(Puzzle("next", "1 2 3 4".split()))
                self.wait_answer("5")
                self.by_id("options").send_keys(options)
                terms_field = self.by_id("terms")
                terms_field.clear()
                terms_field.send_keys(terms, Keys.ENTER)
                self.browser.wait_for("return document.getElementById(arguments[0] + '-message').textContent",
                                      10, field)
                shown = self.shown()
                for part in parts:
                    self.assertIn(part, shown[field + "Message"])
                self.assertEqual(shown[field + "Invalid"], "true")
                other = "options" if field == "terms" else "terms"
                self.assertEqual(shown[other + "Message"], "")
                self.assertIsNone(shown["answerLine"])
                self.assertEqual((shown["answer"], shown["explanation"], shown["chartShown"], shown["chain"]),
                                 ("", [], False, None))
                # Its link holds the text as typed, so that it opens the same
                # refusal, never a puzzle the field refused.
                hash_now = shown["rawHash"]
                self.browser.open(self.url + hash_now)
                self.browser.wait_for("return document.getElementById(arguments[0] + '-message').textContent",
                                      10, field)
                self.assertEqual(self.shown()[field + "Message"], shown[field + "Message"])
                self.assertIsNone(self.shown()["answerLine"])
                terms_field = self.by_id("terms")
                # Mending the text clears the message.
                terms_field.clear()
                self.by_id("options").clear()
                terms_field.send_keys("1 2 3 4")
                self.wait_answer("5")
                self.assertEqual(self.shown()[field + "Message"], "")

    def test_answer_follows_typing_without_enter(self):
        field = self.by_id("terms")
        for key in "2 6 12 20 30":
            field.send_keys(key)
        self.wait_answer("42")
        field.send_keys(" 42")
        self.wait_answer("56")
        # Too few terms while typing is no error yet; Enter says what is missing.
        field.clear()
        field.send_keys("2 6")
        self.browser.wait_for("return !document.getElementById('answer').hasAttribute('data-answer')")
        self.assertEqual(self.shown()["termsMessage"], "")
        field.send_keys(Keys.ENTER)
        self.assertIn("legalább 3 ismert elem", self.shown()["termsMessage"])

    # --- the address --------------------------------------------------------
    def test_address_keeps_the_puzzle(self):
        self.browser.open(self.url + "#2,6,12,?,30")
        self.wait_answer("20")
        self.assertEqual(self.by_id("terms").get_attribute("value"), "2, 6, 12, ?, 30")
        self.browser.open(self.url + "#2,6,12,21,30,42,56&hibas")
        self.wait_answer("4 20")
        self.assertTrue(self.by_id("wrong").is_selected())
        # Typing writes the puzzle into the address, toggle and options too.
        self.type_puzzle(Puzzle("options", "1;4 9 ?".split(), options=[16, 20]))
        self.wait_answer(cli_answer(Puzzle("options", "1 4 9 ?".split(), options=[16, 20])))
        self.assertEqual(self.shown()["hash"], "#1,4,9,?&valasz=16,20")
        # "?" stays readable in the link, and a puzzle typed without one
        # links its next term as "?".
        self.assertEqual(self.shown()["rawHash"], "#1,4,9,?&valasz=16,20")
        self.type_puzzle(Puzzle("next", "2 6 12 20 30".split()))
        self.wait_answer("42")
        self.assertEqual(self.shown()["rawHash"], "#2,6,12,20,30,?")
        # A link followed inside the page answers at once.
        self.driver.execute_script("location.hash = '#3,5,9,17,?,?'")
        self.wait_answer("33 65")
        # Options of two unknown terms are groups, linked as they were read.
        self.type_puzzle(Puzzle("options", "3 8 13 18 23 28 33 ? ?".split(), options=["39 44", "38 43"]))
        self.wait_answer("38 43")
        self.assertEqual(self.shown()["rawHash"], "#3,8,13,18,23,28,33,?,?&valasz=39%2044,38%2043")
        self.browser.open(self.url + "#3,8,13,18,23,28,33,?,?&valasz=39%2044,38%2043")
        self.wait_answer("38 43")

    def test_examples_fill_the_field(self):
        buttons = self.driver.find_elements(By.CSS_SELECTOR, "button.example")
        self.assertGreaterEqual(len(buttons), 4)
        for index in range(len(buttons)):
            button = self.driver.find_elements(By.CSS_SELECTOR, "button.example")[index]
            terms, options = button.get_attribute("data-terms"), button.get_attribute("data-options") or ""
            wrong = button.get_attribute("data-wrong") is not None
            button.click()
            puzzle = Puzzle("example", terms.replace(",", " ").split(), wrong=wrong, options=tokens(options))
            with self.subTest(example=terms):
                self.assertEqual(self.by_id("terms").get_attribute("value"), terms)
                self.assertEqual(self.by_id("wrong").is_selected(), wrong)
                self.assertEqual(self.shown()["answerLine"], cli_answer(puzzle))

    # --- keyboard only ---------------------------------------------------
    def test_keyboard_only(self):
        active = lambda: self.driver.switch_to.active_element.get_attribute("id")  # noqa: E731
        keys = lambda *k: ActionChains(self.driver).send_keys(*k).perform()  # noqa: E731
        chord = lambda modifier, key: ActionChains(self.driver).key_down(modifier).send_keys(key).key_up(  # noqa: E731
            modifier).perform()
        self.assertEqual(active(), "terms")  # the field has the focus on load
        keys("2 6 12 21 30 42 56")
        keys(Keys.TAB)
        self.assertEqual(active(), "solve")
        keys(Keys.TAB)
        self.assertEqual(active(), "hint")
        keys(Keys.TAB)
        self.assertEqual(active(), "wrong")
        keys(Keys.SPACE)  # the toggle answers at once
        self.wait_answer("4 20")
        keys(Keys.TAB)
        self.assertEqual(active(), "options")
        keys(Keys.TAB)  # the worked solution, which scrolls with the arrow keys
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("class"), "scroll")
        keys(Keys.TAB)
        first_example = self.driver.find_element(By.CSS_SELECTOR, "button.example")
        self.assertEqual(self.driver.switch_to.active_element, first_example)
        # The focus is visible where it is.
        outline = self.driver.execute_script("return getComputedStyle(document.activeElement).outlineStyle")
        self.assertNotEqual(outline, "none")
        keys(Keys.ENTER)  # the example fills the field and takes the focus back there
        self.assertEqual(active(), "terms")
        self.assertFalse(self.by_id("wrong").is_selected())
        self.wait_answer(cli_answer(Puzzle("example", first_example.get_attribute("data-terms").replace(",", " ")
                                           .split())))
        # Shift+Tab goes back; Enter on the button answers.
        chord(Keys.CONTROL, "a")
        keys("1 2 3 4", Keys.TAB, Keys.TAB, Keys.TAB)
        self.assertEqual(active(), "wrong")
        chord(Keys.SHIFT, Keys.TAB)
        chord(Keys.SHIFT, Keys.TAB)
        self.assertEqual(active(), "solve")
        keys(Keys.ENTER)
        self.wait_answer("5")
        # The hints, one step a key press, then the answer.
        keys(Keys.TAB)
        self.assertEqual(active(), "hint")
        keys(Keys.ENTER)
        self.assertEqual(self.shown()["hintStep"], "1")
        keys(Keys.SPACE)
        self.assertEqual(self.shown()["hintStep"], "2")
        keys(Keys.ENTER)
        self.wait_answer("5")
        # The worked solution scrolls with the keyboard: it takes the focus.
        self.assertEqual(self.driver.find_element(By.CSS_SELECTOR, "#solution .scroll").get_attribute("tabindex"), "0")
        # The language switch is reached too, and Enter switches.
        self.by_id("terms").click()
        chord(Keys.SHIFT, Keys.TAB)
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("data-lang"), "en")
        keys(Keys.ENTER)
        self.browser.wait_for("return document.documentElement.lang === 'en'")
        self.wait_answer("5")

    # --- accessibility -----------------------------------------------------
    def test_every_control_is_named_and_the_answer_is_announced(self):
        self.assertEqual(self.driver.execute_script("return document.documentElement.lang"), "hu")
        names = {
            "terms": "A számsor",
            "wrong": "Egy tag hibás: melyik, és mi a helyes értéke?",
            "options": "Válaszlehetőségek (ha vannak)",
            "solve": "Megfejtés",
        }
        for name, label in names.items():
            self.assertEqual(self.by_id(name).accessible_name, label)
        for control in self.driver.find_elements(By.CSS_SELECTOR, "input, button"):
            self.assertNotEqual(control.accessible_name.strip(), "", control.get_attribute("outerHTML"))
        # The answer and the field messages are live regions; a message is
        # tied to its field.
        for name, politeness in (("result", "polite"), ("terms-message", "assertive"),
                                 ("options-message", "assertive")):
            self.assertEqual(self.by_id(name).get_attribute("aria-live"), politeness)
        self.assertIn("terms-message", self.by_id("terms").get_attribute("aria-describedby").split())
        self.assertIn("options-message", self.by_id("options").get_attribute("aria-describedby").split())
        # The chart names itself for a screen reader.
        self.browser.open(self.url + "#2,6,12,?,30")
        self.wait_answer("20")
        svg = self.driver.find_element(By.CSS_SELECTOR, "#chart svg")
        self.assertEqual(svg.get_attribute("role"), "img")
        self.assertEqual(svg.accessible_name, "A tagok helyük szerint: 2, 6, 12, 20 (válasz), 30")

    # --- languages -----------------------------------------------------------
    def test_language_follows_the_browser_and_the_switch(self):
        hungarian, english = (self.driver.execute_script("return window.szamsor.texts(arguments[0])", code)
                              for code in ("hu", "en"))
        # Every word exists in both languages, and the English ones hold no
        # Hungarian letter.
        self.assertEqual(set(hungarian), set(english))
        for key in hungarian:
            self.assertTrue(hungarian[key] and english[key], key)
            self.assertFalse(set(english[key]) & HUNGARIAN_LETTERS, (key, english[key]))
        cases = [("hu", "hu"), ("hu-HU,en", "hu"), ("en-US,en", "en"), ("de,hu", "en"), ("fr", "en")]
        for browser_languages, expected in cases:
            with self.subTest(browser=browser_languages):
                browser = Browser(ARGS.chromium, ARGS.chromedriver, language=browser_languages)
                try:
                    browser.open(self.url + "#2,6,12,?,30")
                    browser.wait_for("return document.getElementById('answer').getAttribute('data-answer') === '20'")
                    self.assertEqual(browser.driver.execute_script("return document.documentElement.lang"), expected)
                    self.assertNotIn("lang=", browser.driver.execute_script("return location.hash"))
                finally:
                    browser.close()
        # The switch, the address and everything that follows the language.
        self.browser.open(self.url + "#2,6,12,?,30")
        self.wait_answer("20")
        for code, words in (("en", english), ("hu", hungarian)):
            with self.subTest(switch=code):
                self.driver.find_element(By.CSS_SELECTOR, "#languages button[data-lang=%s]" % code).click()
                self.browser.wait_for("return document.documentElement.lang === arguments[0]", 10, code)
                self.assertTrue(self.shown()["rawHash"].endswith("&lang=" + code))
                self.assertEqual(self.driver.title, words["title"])
                self.assertEqual(self.by_id("terms").accessible_name, words["termsLabel"])
                self.assertEqual(self.by_id("solve").accessible_name, words["solve"])
                self.assertEqual(self.by_id("options").get_attribute("placeholder"), words["optionsPlaceholder"])
                self.assertIn(words["exampleNext"], self.driver.find_element(By.CSS_SELECTOR, "button.example").text)
                self.assertEqual(self.shown()["caption"], words["captionMissing"].replace("{1}", "4." if code == "hu"
                                                                                          else "4"))
                svg = self.driver.find_element(By.CSS_SELECTOR, "#chart svg")
                self.assertTrue(svg.accessible_name.startswith(words["chartTitle"].replace("{1}", "")))
                legend = self.driver.find_element(By.CSS_SELECTOR, "#chart .legend").text
                self.assertIn(words["legendTerm"], legend)
                self.assertIn(words["pointAnswer"], legend)
                pressed = self.driver.find_element(By.CSS_SELECTOR, "#languages [aria-pressed=true]")
                self.assertEqual(pressed.get_attribute("data-lang"), code)
        # A link with the language opens in it whatever the browser's.
        self.browser.open(self.url + "#2,6,12,21,30,42,56&hibas&lang=en")
        self.wait_answer("4 20")
        self.assertEqual(self.shown()["caption"], "Term 4 is wrong (21); it should be:")
        self.by_id("terms").clear()
        self.by_id("terms").send_keys("1 2 x", Keys.ENTER)
        self.browser.wait_for("return document.getElementById('terms-message').textContent")
        # The reader's own reason, in English: the text it refused and its place.
        message = self.shown()["termsMessage"]
        self.assertIn("x", message)
        self.assertIn("place 3", message)
        self.assertIsNone(re.search("[áéíóöőúüű]", message, re.IGNORECASE), message)

    # --- the worked solution and the hints ----------------------------------------
    def test_worked_solution_rows(self):
        # Families of different kinds: steps and their steps, a well-known
        # series, two interleaved threads, an operation, a wrong term.
        cases = [
            ("#2,6,12,20,30", [["terms", "tagok", "2", "6", "12", "20", "30", "42"],
                               ["steps", "különbségek", "4", "6", "8", "10", "12"],
                               ["stepsOfSteps", "különbségek különbségei", "2", "2", "2", "2"]], [6]),
            ("#1,4,?,16,25,?,49", [["terms", "tagok", "1", "4", "9", "16", "25", "36", "49"],
                                   ["known", "négyzetszámok", "1", "4", "9", "16", "25", "36", "49"]], [3, 6]),
            ("#1,10,2,8,3,6,4", None, [8]),
            ("#3,5,9,17,?,?", [["terms", "tagok", "3", "5", "9", "17", "33", "65"],
                               ["operations", "műveletek"] + ["×2 −1"] * 5], [5, 6]),
            ("#2,6,12,21,30,42,56&hibas", None, [4]),
        ]
        # Layouts show the part that follows a pattern where it stands.
        for address, row in (("#5,5,7,7,11,11", ["values", "értékek", "5", "7", "11", "13"]),
                             ("#1,2,100,3,4,100", ["others", "a többi hely", "1", "2", "3", "4", "5"]),
                             ("#2,9,23,3,8,25,4,7,27,5,?", ["thread", "2. szál", "9", "8", "7", "6"])):
            with self.subTest(address=address):
                self.browser.open(self.url + address)
                self.browser.wait_for("return !document.getElementById('solution').hidden")
                self.assertIn(row, self.shown()["solution"])
        for address, rows, asked in cases:
            with self.subTest(address=address):
                self.browser.open(self.url + address)
                self.browser.wait_for("return !document.getElementById('solution').hidden")
                shown = self.shown()
                if rows:
                    self.assertEqual(shown["solution"], rows)
                self.assertEqual(shown["askedColumns"], asked)
                # A real table: a header for every row and every place.
                report = self.driver.execute_script("""
                    const table = document.querySelector('#solution table');
                    const rows = Array.from(table.querySelectorAll('tbody tr'));
                    const centre = (e) => { const r = e.getBoundingClientRect(); return (r.left + r.right) / 2; };
                    const terms = Array.from(rows[0].querySelectorAll('td')).filter((td) => td.textContent);
                    // Each derived value stands between (or under) the terms it comes from.
                    const misplaced = [];
                    for (const tr of rows.slice(1))
                      for (const td of tr.querySelectorAll('td'))
                        if (td.textContent) {
                          const c = centre(td);
                          if (c < centre(terms[0]) - 1 || c > centre(terms[terms.length - 1]) + 1)
                            misplaced.push(td.textContent);
                        }
                    return {rowHeaders: rows.every((tr) => tr.firstElementChild.tagName === 'TH' &&
                                                          tr.firstElementChild.scope === 'row'),
                            colHeaders: table.querySelectorAll('thead th[scope=col]').length,
                            misplaced};""")
                self.assertTrue(report["rowHeaders"])
                self.assertEqual(report["colHeaders"], len(shown["solution"][0]) - 2)
                self.assertEqual(report["misplaced"], [])
                if address.startswith("#1,10,2,8"):
                    threads = {row[0]: row[2:] for row in shown["solution"] if row[0] in ("odd", "even")}
                    self.assertEqual(threads, {"odd": ["1", "2", "3", "4"], "even": ["10", "8", "6", "4"]})
        # Differences sit between their two terms, as printed.
        self.browser.open(self.url + "#2,6,12,20,30")
        self.browser.wait_for("return !document.getElementById('solution').hidden")
        between = self.driver.execute_script("""
            const rows = document.querySelectorAll('#solution tbody tr');
            const cells = (tr) => Array.from(tr.querySelectorAll('td')).filter((td) => td.textContent)
                                       .map((td) => { const r = td.getBoundingClientRect(); return (r.left + r.right) / 2; });
            const terms = cells(rows[0]), steps = cells(rows[1]);
            return steps.every((c, i) => Math.abs(c - (terms[i] + terms[i + 1]) / 2) < 2);""")
        self.assertTrue(between)

    def test_hints_reveal_one_step_at_a_time(self):
        self.browser.open(self.url + "#2,6,12,20,30&hint=1")
        self.browser.wait_for("return document.getElementById('answer').getAttribute('data-hint-step') === '1'")
        words = self.driver.execute_script("return window.szamsor.texts('hu')")
        advice = self.driver.execute_script("return window.szamsor.advise('2 6 12 20 30', false, '', 'hu')")

        def visible_text():
            return self.driver.execute_script(
                "return ['result', 'chart', 'solution', 'explanation', 'chain'].map((id) => "
                "document.getElementById(id).innerText).join(' ') + Array.from(document.querySelectorAll("
                "'#chart circle')).map((c) => c.dataset.value).join(' ')")

        # First where to look: no answer anywhere, on the chart neither.
        shown = self.shown()
        self.assertEqual(shown["hints"], [advice["solution"]["look"]])
        self.assertIsNone(shown["answerLine"])
        self.assertEqual(shown["answers"], [])
        self.assertIsNone(shown["solution"])
        self.assertNotIn("42", visible_text())
        self.assertEqual(self.by_id("hint").text, words["hintMore"])
        self.assertIn("&hint=1", shown["rawHash"])
        # Then the derived rows, the asked column still hidden.
        self.by_id("hint").click()
        shown = self.shown()
        self.assertEqual(shown["hintStep"], "2")
        self.assertEqual(shown["solution"][0], ["terms", "tagok", "2", "6", "12", "20", "30", "?"])
        self.assertEqual(shown["solution"][1], ["steps", "különbségek", "4", "6", "8", "10", "?"])
        self.assertNotIn("42", visible_text())
        self.assertEqual(self.by_id("hint").text, words["hintAnswer"])
        # Then the answer, and the address no longer opens hints.
        self.by_id("hint").click()
        self.wait_answer("42")
        shown = self.shown()
        self.assertIsNone(shown["hintStep"])
        self.assertEqual(shown["solution"][0][-1], "42")
        self.assertNotIn("hint=1", shown["rawHash"])
        self.assertEqual(self.by_id("hint").text, words["hint"])

    # --- layout ------------------------------------------------------------
    def test_layout_phone_and_desktop(self):
        low, high = LONGEST
        addresses = [
            "", "#2,6,12,21,30,42,56&hibas&valasz=20,21", "#1,2,x",
            "#1000000000000000000,2000000000000000000,3000000000000000000,?",
            "#%s,%s,%s,?" % (high, int(high) - 1, int(high) - 2),  # answers 9223372036854775804
            "#%s,%s,%s,?" % (int(low) + 3, int(low) + 2, int(low) + 1),  # answers the least value
            "#-2147483646,-2147483647,-2147483648,?&lang=en",
            "#%s" % ",".join(str(int(low) + 3 + i) for i in range(15)),  # a long puzzle
        ]
        for width, height, mobile in ((360, 740, True), (1280, 900, False)):
            for address in addresses:
                with self.subTest(width=width, address=address):
                    self.browser.viewport(width, height, mobile)
                    self.browser.open(self.url + address)
                    report = self.driver.execute_script(
                        """
                        const width = document.documentElement.clientWidth;
                        const boxes = Array.from(document.querySelectorAll(
                            'input, textarea, button, label, #answer, #chart svg, #terms-message, #options-message, ' +
                            '#solution .scroll'))
                          .filter((e) => e.getClientRects().length > 0)
                          .map((e) => ({name: e.id || e.getAttribute('for') || e.textContent.trim().slice(0, 20),
                                        r: e.getBoundingClientRect(), font: parseFloat(getComputedStyle(e).fontSize)}));
                        const cut = boxes.filter((b) => b.r.left < 0 || b.r.right > width + 0.5).map((b) => b.name);
                        const overlaps = [];
                        for (let i = 0; i < boxes.length; ++i)
                          for (let j = i + 1; j < boxes.length; ++j) {
                            const a = boxes[i].r, b = boxes[j].r;
                            const x = Math.min(a.right, b.right) - Math.max(a.left, b.left);
                            const y = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
                            if (x > 0.5 && y > 0.5) overlaps.push(boxes[i].name + ' / ' + boxes[j].name);
                          }
                        const small = boxes.filter((b) => b.font < 12).map((b) => b.name).concat(
                            Array.from(document.querySelectorAll('#chart text'))
                              .filter((t) => t.getBoundingClientRect().height < 11).map((t) => 'chart ' + t.textContent));
                        // No number broken across lines; the answer shown whole
                        // or scrolled as a whole inside its box.
                        const answer = document.getElementById('answer');
                        const broken = Array.from(answer.querySelectorAll('.value'))
                          .filter((v) => v.getClientRects().length !== 1).map((v) => v.textContent);
                        const answerFits = answer.scrollWidth <= answer.clientWidth + 0.5;
                        // No chart label beyond the drawing.
                        const svg = document.querySelector('#chart svg');
                        const frame = svg && svg.getBoundingClientRect();
                        const labelsCut = svg ? Array.from(svg.querySelectorAll('text')).filter((t) => {
                            const r = t.getBoundingClientRect();
                            return r.left < frame.left - 0.5 || r.right > frame.right + 0.5 ||
                                   r.top < frame.top - 0.5 || r.bottom > frame.bottom + 0.5; })
                          .map((t) => t.textContent) : [];
                        const labels = svg ? Array.from(svg.querySelectorAll('text.label')).map((t) => t.textContent) : [];
                        const terms = document.getElementById('terms');
                        return {width, scrollWidth: document.documentElement.scrollWidth, cut, overlaps, small,
                                count: boxes.length, broken, answerFits, labelsCut, labels,
                                termsWhole: terms.scrollHeight <= terms.clientHeight + 1 &&
                                            terms.scrollWidth <= terms.clientWidth + 1,
                                answerText: answer.textContent};"""
                    )
                    self.assertEqual(report["width"], width)
                    self.assertLessEqual(report["scrollWidth"], width, "the page scrolls sideways")
                    self.assertEqual(report["cut"], [])
                    self.assertEqual(report["overlaps"], [])
                    self.assertEqual(report["small"], [])
                    self.assertGreaterEqual(report["count"], 10)
                    self.assertEqual(report["broken"], [])
                    self.assertEqual(report["labelsCut"], [])
                    self.assertTrue(report["termsWhole"], "the terms field hides part of the puzzle")
                    if LONGEST[0] in report["answerText"] or LONGEST[1][:-1] in report["answerText"]:
                        self.assertTrue(report["answerFits"] or width == 360, report)
                    # Large values are labelled compactly: no label of more
                    # than ten characters.
                    self.assertEqual([t for t in report["labels"] if len(t) > 10], [])

    def test_screenshots(self):
        # The pictures the README shows: a wrong term in each language, and
        # a worked solution.
        if not ARGS.screenshots:
            self.skipTest("no --screenshots")
        os.makedirs(ARGS.screenshots, exist_ok=True)
        shots = [
            ("web-hu.png", 1000, 1250, "#2,6,12,21,30,42,56&hibas&lang=hu", "4 20"),
            ("web-en.png", 1000, 1250, "#2,6,12,21,30,42,56&hibas&lang=en", "4 20"),
            ("web-solution.png", 420, 1500, "#1,10,2,8,3,6,4&lang=en", "4"),
        ]
        for name, width, height, address, answer in shots:
            self.browser.viewport(width, height, mobile=width < 600)
            self.browser.open(self.url + address)
            self.wait_answer(answer)
            self.driver.execute_script("document.activeElement.blur()")
            if name == "web-solution.png":
                self.driver.execute_script("document.getElementById('result-heading').scrollIntoView()")
            self.assertTrue(self.driver.save_screenshot(os.path.join(ARGS.screenshots, name)))

    # --- agreement with szamsor-cli ------------------------------------------
    def test_answers_agree_with_cli(self):
        puzzles = generate(ARGS.per_form, seed=ARGS.seed)
        # szamsor-cli's answers: the options take one process each, and so
        # does every tenth other puzzle, compared by its whole line; the rest
        # go through its batch mode, compared by its answer columns.
        single = [i for i, p in enumerate(puzzles) if p.options or i % 10 == 0]
        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
            lines = dict(zip(single, pool.map(cli_answer, [puzzles[i] for i in single])))
        batched = {}
        for wrong in (False, True):
            indices = [i for i, p in enumerate(puzzles) if not p.options and p.wrong == wrong]
            batched.update(zip(indices, cli_batch_answers([puzzles[i] for i in indices], wrong)))
        # All of them through the page's own function, in both languages:
        # every advice as its schema says, the same answer in each.
        page = self.driver.execute_script(
            """
            return arguments[0].map((p) => {
              const advice = window.szamsor.advise(p[0], p[1], p[2], 'hu');
              const english = window.szamsor.advise(p[0], p[1], p[2], 'en');
              return [advice.error ? null : window.szamsor.answerLine(advice), advice.answer || '',
                      english.answer || '', english.error ? english.error.code : null,
                      advice.error ? advice.error.code : null];
            });""",
            [[p.text, p.wrong, p.options_text] for p in puzzles],
        )
        schema = json.loads(pathlib.Path(ARGS.schema).read_text())
        broken = []
        for start in range(0, len(puzzles), 250):
            batch = puzzles[start:start + 250]
            texts = self.driver.execute_script(
                """
                return arguments[0].map((p, i) => Module.ccall('szamsor_advise', 'string',
                    ['string', 'number', 'string', 'string'], [p[0], p[1] ? 1 : 0, p[2], i % 2 ? 'en' : 'hu']));""",
                [[p.text, p.wrong, p.options_text] for p in batch])
            for puzzle, text in zip(batch, texts):
                found = schema_errors(json.loads(text), schema)
                if found:
                    broken.append((puzzle, found[:3]))
        self.assertEqual(broken[:5], [], "%d advices break the schema" % len(broken))
        self.assertEqual([(puzzles[i], row) for i, row in enumerate(page) if row[1] != row[2] or row[3] != row[4]][:5],
                         [], "the languages answer differently")
        differences = []
        for i, puzzle in enumerate(puzzles):
            if i in lines and lines[i] != page[i][0]:
                differences.append((puzzle, lines[i], page[i][0]))
            if i in batched and batched[i] != page[i][1]:
                differences.append((puzzle, batched[i], page[i][1]))
        self.assertEqual(differences[:10], [], "%d of %d differ" % (len(differences), len(puzzles)))
        # Each form answers some and leaves some unanswered: the comparison
        # covers both.
        answered = [page[i][1] != "" for i in range(len(puzzles))]
        for form in {p.form for p in puzzles}:
            outcomes = {answered[i] for i, p in enumerate(puzzles) if p.form == form}
            self.assertEqual(outcomes, {True, False}, form)
        # And a sample through the fields, as typed.
        for i in range(0, len(puzzles), max(1, len(puzzles) // 40)):
            puzzle, line = puzzles[i], page[i][0]
            if line is None:
                continue
            with self.subTest(puzzle=puzzle):
                self.driver.execute_script(
                    """
                    const [terms, wrong, options] = arguments;
                    document.getElementById('wrong').checked = wrong;
                    document.getElementById('options').value = options;
                    const field = document.getElementById('terms');
                    field.value = terms;
                    field.dispatchEvent(new Event('input'));""",
                    puzzle.text, puzzle.wrong, puzzle.options_text)
                self.wait_answer(line)
        print("agreement on %d puzzles, %d by single runs (%s)" % (len(puzzles), len(single), ", ".join(
            "%s: %d answered" % (form, sum(1 for i, p in enumerate(puzzles) if p.form == form and answered[i]))
            for form in dict.fromkeys(p.form for p in puzzles))), file=sys.stderr)


def tokens(text):
    return [t for t in text.replace(",", " ").replace(";", " ").split() if t]


def main():
    global ARGS
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--page", required=True)
    parser.add_argument("--cli", required=True)
    parser.add_argument("--chromium", default="/usr/bin/chromium")
    parser.add_argument("--chromedriver", default="/usr/bin/chromedriver")
    parser.add_argument("--per-form", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=18)
    parser.add_argument("--schema", default=str(pathlib.Path(__file__).resolve().parents[2] / "web" /
                                                 "advice.schema.json"))
    parser.add_argument("--screenshots")
    ARGS, rest = parser.parse_known_args()
    for path in (ARGS.page, pathlib.Path(ARGS.page).parent / "szamsor.js", ARGS.cli):
        if not os.path.isfile(path):
            sys.exit("no such file: %s" % path)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
