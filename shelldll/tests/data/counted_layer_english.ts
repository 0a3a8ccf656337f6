<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Counted</name>
    <message id="10">
        <source>Unknown MP3 tag '%1'.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
