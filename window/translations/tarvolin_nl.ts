<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The Tarvolin developers -->
<!-- SPDX-License-Identifier: MIT -->
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>frmMain</name>
    <message>
        <source>Sentence</source>
        <translation>Zin</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Woorden</translation>
    </message>
    <message>
        <source>List every word, cut by the awk-style field splitter</source>
        <translation>Elk woord tonen, opgedeeld door de awk-achtige veldsplitser</translation>
    </message>
    <message>
        <source>List every word, cut by GetWord</source>
        <translation>Elk woord tonen, opgedeeld door GetWord</translation>
    </message>
    <message>
        <source>List every word, cut at each space, and keep them for Join</source>
        <translation>Elk woord tonen, opgedeeld bij elke spatie, en bewaren voor Join</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>Het programma sluiten</translation>
    </message>
    <message>
        <source>Empty the list</source>
        <translation>De lijst leegmaken</translation>
    </message>
    <message>
        <source>Add the second word, cut by the awk-style field splitter</source>
        <translation>Het tweede woord toevoegen, opgedeeld door de awk-achtige veldsplitser</translation>
    </message>
    <message>
        <source>Add the second word, cut by GetWord</source>
        <translation>Het tweede woord toevoegen, opgedeeld door GetWord</translation>
    </message>
    <message>
        <source>Add the second word, cut at each space</source>
        <translation>Het tweede woord toevoegen, opgedeeld bij elke spatie</translation>
    </message>
    <message>
        <source>Show the words of the last Split joined with semicolons</source>
        <translation>De woorden van de laatste Split tonen, samengevoegd met puntkomma's</translation>
    </message>
</context>
<context>
    <name>JoinBox</name>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
</context>
<context>
    <name>TextLine</name>
    <message>
        <source>Only the first %1 of these %2 characters fit: this line holds at most %3 characters.</source>
        <translation>Alleen de eerste %1 van deze %2 tekens passen erin: deze regel bevat hoogstens %3 tekens.</translation>
    </message>
    <message>
        <source>This line is full: it holds at most %1 characters, and nothing was added.</source>
        <translation>Deze regel is vol: hij bevat hoogstens %1 tekens, en er is niets toegevoegd.</translation>
    </message>
    <message>
        <source>This character does not fit: this line holds at most %1 characters, and nothing was added.</source>
        <translation>Dit teken past er niet in: deze regel bevat hoogstens %1 tekens, en er is niets toegevoegd.</translation>
    </message>
    <message>
        <source>None of these %1 characters fit: this line holds at most %2 characters, and nothing was added.</source>
        <translation>Geen van deze %1 tekens past erin: deze regel bevat hoogstens %2 tekens, en er is niets toegevoegd.</translation>
    </message>
</context>
</TS>
