#!/usr/bin/env python3
"""The words of tests/model.py, its CHOICES and DEFAULTS, must be those of
the build's table of options, cmake/options.txt: every option of the one
is an option of the other, with the same words and the same default.

    python3 tests/options-table/model-words.py cmake/options.txt
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import model  # noqa: E402


def table(path):
    """The options of the table: for each, its words in order (the first
    the default), and the options that take no words."""
    words = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 4:
                sys.exit("%s:%d: not four fields" % (path, number))
            option, word = fields[0], fields[1]
            words.setdefault(option, [])
            if word not in ("help", "label"):
                words[option].append(word)
    return words


def main(path):
    words = table(path)
    faults = []
    if set(words) != set(model.DEFAULTS):
        faults.append("options: the table has %s, the model %s"
                      % (sorted(words), sorted(model.DEFAULTS)))
    for option, given in words.items():
        if not given:
            if option in model.CHOICES:
                faults.append("%s: the model has words, the table none" % option)
            continue
        choices = tuple(w for w in given if w)
        if model.CHOICES.get(option) != choices:
            faults.append("%s: the table's words are %s, the model's %s"
                          % (option, choices, model.CHOICES.get(option)))
        if model.DEFAULTS.get(option) != given[0]:
            faults.append("%s: the table's default is '%s', the model's '%s'"
                          % (option, given[0], model.DEFAULTS.get(option)))
    for fault in faults:
        print("model-words: " + fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
