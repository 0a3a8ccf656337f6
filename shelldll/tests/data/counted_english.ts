<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Counted</name>
    <message id="1">
        <source>%1 %#1{file|files} found</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="2">
        <source>%1 %#1{file was|files were} moved</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="3">
        <source>%1 moved %#1{it|them}</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
