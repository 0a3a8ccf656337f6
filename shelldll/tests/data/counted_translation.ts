<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Counted</name>
    <message id="1">
        <source>%1 %#1{file|files} found</source>
        <translation>%1 %#1{Datei} gefunden</translation>
    </message>
    <message id="2">
        <source>%1 %#1{file was|files were} moved</source>
        <translation>%1 Dateien verschoben</translation>
    </message>
    <message id="3">
        <source>%1 moved %#1{it|them}</source>
        <translation>%1 hat %#1{sie|sie} verschoben, %#1{sie ist|sie sind} fort</translation>
    </message>
</context>
</TS>
