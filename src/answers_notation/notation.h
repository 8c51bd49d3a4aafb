#pragma once
// The answers file's notation: how QUILL writes a person's answers as the
// keys that give them again, and reads them back. The answers file, the
// journal, quill-replay and the tests' scripted terminal all use it.
//
// A key script is a text that stands for the keys a person would press:
//
//   - every character is one key; a line end is Enter;
//   - named keys stand in angle brackets: <Enter> <Esc> <Bksp> <Tab>
//     <Left> <Right> <Up> <Down> <Home> <End> <PgUp> <PgDn> <Ins> <Del>
//     <F1> ... <F12> <Space> (the same as a blank), with the prefixes
//     S- C- A- for Shift, Ctrl and Alt (<S-Esc>, <A-x>); a character key
//     with them gives what a terminal gives: <C-h> is Backspace, <C-y> the
//     control character 25, <A-q> the extended key of Alt+Q, <C-c>
//     Ctrl-Break, <C-z> a stop like a shell job, which the program never
//     sees;
//   - <lt> is a literal "<";
//   - <Resize 70x20> changes the size of the terminal;
//   - <# any words> is a comment; a line holding only comments and blanks
//     gives no keys at all, not even its Enter.
//
// The answers file NAME.KEYS, kept beside a saved return, is a key script
// that reads like the return, and quill-replay runs it. Its layout: a few
// comment lines saying what the file is; then one line for each typed
// answer, the answer followed by a comment with the caption of
// its row as the screen showed it:
//
//   35210.37<# from Box 14 on all T4 slips     (line 101)>
//
// Single keys (Y or N, a menu letter, any key to turn a page) take no
// Enter, so each stands, with a comment naming the question it answered,
// at the front of the line of the next typed answer. The file begins with
// one key for each start-up page, so that it runs from the program's
// start like any other key script.
//
// A typed line is written exactly as it was entered, "<" as <lt>, so that
// it comes back the same. Two kinds of line cannot stand on a line of
// their own with their comment (a line of comments and blanks gives no
// keys at all): an empty or blank amount is written 0, which reads as the
// same amount; an empty or blank text answer is written as an empty line
// below its comment.
//
// The header's last comment, when the return was saved, stamps the answers
// with their save: "Saved MM-DD-YYYY HH:MM:SS; the data file's CRC-32 is
// XXXXXXXX." (eight hexadecimal digits), so that answers can be told from
// those of another save of the same name.
//
// The journal writes the same body under a header of its own, with no
// stamp, an empty amount left empty below its comment as a text is, so
// that the screen comes back as it was typed. Its header's first line is
// how a journal is known from any other file of its name, and it stays
// when a return is abandoned and its answers cut away.

#include "answers_notation/answers_script.h"
#include "answers_notation/key_script.h"
