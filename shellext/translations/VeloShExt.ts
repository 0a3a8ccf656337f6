<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>VeloShExt</name>
    <message id="100">
        <source>VeloShExt</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="117">
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="118">
        <source>Text Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="119">
        <source>Velorin</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="120">
        <source>Opens the selected files for renaming in Velorin</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="121">
        <source>Renames the selected files by changing text common to all filenames</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="122">
        <source>Renames the selected files using the stored command: </source>
        <translation type="unfinished"></translation>
    </message>
    <message id="123">
        <source>Filenames can not contain any of the following characters:
\ / : * ? " &lt; &gt; |</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="125">
        <source>Failed to load a required component.  Try re-installing Velorin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="126">
        <source>en</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
