<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Velorin</name>
    <message id="5001">
        <source>Rename Command</source>
        <translation>Umbenennungsbefehl</translation>
    </message>
    <message id="5006">
        <source>Selector:</source>
        <translation>Selektor:</translation>
    </message>
    <message id="5007">
        <source>Old Name:</source>
        <translation>Alter Name:</translation>
    </message>
    <message id="5008">
        <source>New Name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message id="5010">
        <source>Old Name</source>
        <translation>Alter Name</translation>
    </message>
    <message id="5011">
        <source>New Name</source>
        <translation>Neuer Name</translation>
    </message>
    <message id="5012">
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message id="5016">
        <source>There is at least one file that can not be renamed due to %1. This must be fixed before you can rename the files. (Press F1 for help).</source>
        <translation>Mindestens eine Datei kann wegen %1 nicht umbenannt werden. Dies muss behoben werden, bevor Sie die Dateien umbenennen können. (Drücken Sie F1 für Hilfe.)</translation>
    </message>
    <message id="5017">
        <source>There are no files to be renamed.  (Press F1 for help).</source>
        <translation>Es gibt keine Dateien zum Umbenennen.  (Drücken Sie F1 für Hilfe.)</translation>
    </message>
    <message id="5018">
        <source>None of the selected files are set to be changed.  (Press F1 for help).</source>
        <translation>Keine der ausgewählten Dateien soll geändert werden.  (Drücken Sie F1 für Hilfe.)</translation>
    </message>
    <message id="5019">
        <source>Failed to rename "%1"%n%2%nPress OK to continue renaming, or Cancel to abort.</source>
        <translation>„%1“ konnte nicht umbenannt werden%n%2%nKlicken Sie auf OK, um mit dem Umbenennen fortzufahren, oder auf Abbrechen, um es abzubrechen.</translation>
    </message>
    <message id="5020">
        <source>Failed to rename "%1"%n%2.</source>
        <translation>„%1“ konnte nicht umbenannt werden%n%2.</translation>
    </message>
    <message id="5021">
        <source>No name was entered to rename to.  (Press F1 for help).</source>
        <translation>Es wurde kein neuer Name eingegeben.  (Drücken Sie F1 für Hilfe.)</translation>
    </message>
    <message id="5025">
        <source>Adding files from '%1'.</source>
        <translation>Dateien aus „%1“ werden hinzugefügt.</translation>
    </message>
    <message id="5026">
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message id="5027">
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message id="5028">
        <source>Allow file extension changes</source>
        <translation>Dateierweiterung ändern</translation>
    </message>
    <message id="5032">
        <source>Filenames can not contain any of the following characters:
\ / : * ? " &lt; &gt; |</source>
        <translation>Dateinamen dürfen keines der folgenden Zeichen enthalten:
\ / : * ? " &lt; &gt; |</translation>
    </message>
    <message id="5033">
        <source>Filenames can not contain the &gt; character.  This character should only be entered as part of an autotext command.</source>
        <translation>Dateinamen dürfen das Zeichen &gt; nicht enthalten.  Dieses Zeichen darf nur als Teil eines Auto-Text-Befehls eingegeben werden.</translation>
    </message>
    <message id="5034">
        <source>Filenames can not contain the &lt; character.  This character should only be entered as part of an autotext command.</source>
        <translation>Dateinamen dürfen das Zeichen &lt; nicht enthalten.  Dieses Zeichen darf nur als Teil eines Auto-Text-Befehls eingegeben werden.</translation>
    </message>
    <message id="5035">
        <source>Filenames can not contain the &lt; character.  This character should only be entered as part of an autotext command.  However, the parent folder autotext command you have entered is invalid.</source>
        <translation>Dateinamen dürfen das Zeichen &lt; nicht enthalten.  Dieses Zeichen darf nur als Teil eines Auto-Text-Befehls eingegeben werden.  Der eingegebene Auto-Text-Befehl für den übergeordneten Ordner ist jedoch ungültig.</translation>
    </message>
    <message id="5036">
        <source>Filenames can not contain the &lt; character.  This character should only be entered as part of an autotext command.  However, the file size autotext command you have entered is invalid.</source>
        <translation>Dateinamen dürfen das Zeichen &lt; nicht enthalten.  Dieses Zeichen darf nur als Teil eines Auto-Text-Befehls eingegeben werden.  Der eingegebene Auto-Text-Befehl für die Dateigröße ist jedoch ungültig.</translation>
    </message>
    <message id="5037">
        <source>Filenames can not contain the &lt; character.  This character should only be entered as part of an autotext command.  However, the file date autotext command you have entered is invalid.</source>
        <translation>Dateinamen dürfen das Zeichen &lt; nicht enthalten.  Dieses Zeichen darf nur als Teil eines Auto-Text-Befehls eingegeben werden.  Der eingegebene Auto-Text-Befehl für das Dateidatum ist jedoch ungültig.</translation>
    </message>
    <message id="5038">
        <source>Filenames can not contain the &lt; character.  This character should only be entered as part of an autotext command.  However the autotext command you have entered is invalid since it has no closing &gt;.</source>
        <translation>Dateinamen dürfen das Zeichen &lt; nicht enthalten.  Dieses Zeichen darf nur als Teil eines Auto-Text-Befehls eingegeben werden.  Der eingegebene Auto-Text-Befehl ist jedoch ungültig, da ihm das schließende &gt; fehlt.</translation>
    </message>
    <message id="5039">
        <source>Filenames can not contain the &lt; character.  This character should only be entered as part of an autotext command.  However, the auto-number autotext command you have entered is invalid.</source>
        <translation>Dateinamen dürfen das Zeichen &lt; nicht enthalten.  Dieses Zeichen darf nur als Teil eines Auto-Text-Befehls eingegeben werden.  Der eingegebene Auto-Text-Befehl für die Auto-Nummerierung ist jedoch ungültig.</translation>
    </message>
    <message id="5040">
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message id="5041">
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message id="5042">
        <source>A command already exists with the name '%1'.  Press OK to replace the existing command, or Cancel to choose a different name.  (Press F1 for help).</source>
        <translation>Es gibt bereits einen Befehl mit dem Namen „%1“.  Klicken Sie auf OK, um den vorhandenen Befehl zu ersetzen, oder auf Abbrechen, um einen anderen Namen zu wählen.  (Drücken Sie F1 für Hilfe.)</translation>
    </message>
    <message id="5043">
        <source>You haven't entered a name.  Commands names must contain at least one character.  (Press F1 for help).</source>
        <translation>Sie haben keinen Namen eingegeben.  Befehlsnamen müssen mindestens ein Zeichen enthalten.  (Drücken Sie F1 für Hilfe.)</translation>
    </message>
    <message id="5044">
        <source>Failed to read the commands from the file "%1"%n(%2)</source>
        <translation>Die Befehle konnten nicht aus der Datei „%1“ gelesen werden%n(%2)</translation>
    </message>
    <message id="5045">
        <source>Failed to write the commands to the file "%1"%n(%2)</source>
        <translation>Die Befehle konnten nicht in die Datei „%1“ geschrieben werden%n(%2)</translation>
    </message>
    <message id="5046">
        <source>Filenames can not contain the &lt; character.  This character should only be entered as part of an autotext command.  However, the file mp3 tag autotext command you have entered is invalid.</source>
        <translation>Dateinamen dürfen das Zeichen &lt; nicht enthalten.  Dieses Zeichen darf nur als Teil eines Auto-Text-Befehls eingegeben werden.  Der eingegebene Auto-Text-Befehl für MP3-Tags ist jedoch ungültig.</translation>
    </message>
    <message id="5047">
        <source>Unknown MP3 tag '%1'.</source>
        <translation>Unbekanntes MP3-Tag „%1“.</translation>
    </message>
    <message id="5048">
        <source>MP3 Tags</source>
        <translation>MP3-Tags</translation>
    </message>
    <message id="5049">
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message id="5050">
        <source>Composer</source>
        <translation>Komponist</translation>
    </message>
    <message id="5051">
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message id="5052">
        <source>Subtitle</source>
        <translation>Untertitel</translation>
    </message>
    <message id="5053">
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message id="5054">
        <source>Conductor</source>
        <translation>Dirigent</translation>
    </message>
    <message id="5055">
        <source>Track no.</source>
        <translation>Track-Nr.</translation>
    </message>
    <message id="5064">
        <source>Import Stored Commands</source>
        <translation>Gespeicherte Befehle importieren</translation>
    </message>
    <message id="5065">
        <source>Export Stored Commands</source>
        <translation>Gespeicherte Befehle exportieren</translation>
    </message>
    <message id="5066">
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message id="5067">
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message id="5068">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="5069">
        <source>Change Name</source>
        <translation>Name ändern</translation>
    </message>
    <message id="5072">
        <source>The current rename command has been copied to the clipboard as text.</source>
        <translation>Der aktuelle Umbenennungsbefehl wurde als Text in die Zwischenablage kopiert.</translation>
    </message>
    <message id="5073">
        <source>Failed to copy current command: %1</source>
        <translation>Der aktuelle Befehl konnte nicht kopiert werden: %1</translation>
    </message>
    <message id="5074">
        <source>Failed to paste command: invalid format.</source>
        <translation>Der Befehl konnte nicht eingefügt werden: ungültiges Format.</translation>
    </message>
    <message id="5075">
        <source>The text on the clipboard does not contain a rename command.</source>
        <translation>Der Text in der Zwischenablage enthält keinen Umbenennungsbefehl.</translation>
    </message>
    <message id="5076">
        <source>Read-Only</source>
        <translation>Schreibschutz</translation>
    </message>
    <message id="5077">
        <source>One or more files is read-only.  Rename anyway?
Press F1 for information about how to see which files are read-only.</source>
        <translation>Eine oder mehrere Dateien sind schreibgeschützt.  Trotzdem umbenennen?
Drücken Sie F1, um zu erfahren, wie Sie sehen, welche Dateien schreibgeschützt sind.</translation>
    </message>
    <message id="5078">
        <source>New name has 0 length</source>
        <translation>Neuer Name ist leer</translation>
    </message>
    <message id="5079">
        <source>More than one file being renamed to '%s'</source>
        <translation>Mehr als eine Datei wird in „%s“ umbenannt</translation>
    </message>
    <message id="5080">
        <source>File already exists with the name '%s'</source>
        <translation>Es gibt bereits eine Datei mit dem Namen „%s“</translation>
    </message>
    <message id="5081">
        <source>File does not contain MP3 tag(s): </source>
        <translation>Datei enthält keine MP3-Tags: </translation>
    </message>
    <message id="5082">
        <source>File does not contain photo date/time</source>
        <translation>Datei enthält kein Aufnahmedatum</translation>
    </message>
    <message id="5083">
        <source>Won't rename '%s'
Not matched by selector</source>
        <translation>„%s“ wird nicht umbenannt
Der Selektor passt nicht</translation>
    </message>
    <message id="5084">
        <source>Can't rename '%s'
</source>
        <translation>„%s“ kann nicht umbenannt werden
</translation>
    </message>
    <message id="5085">
        <source>File is read-only.  Rename anyway?
Press F1 for information about how to see which files are read-only.</source>
        <translation>Datei ist schreibgeschützt.  Trotzdem umbenennen?
Drücken Sie F1, um zu erfahren, wie Sie sehen, welche Dateien schreibgeschützt sind.</translation>
    </message>
    <message id="5086">
        <source>Stored</source>
        <translation>Gespeichert</translation>
    </message>
    <message id="5087">
        <source>Recent</source>
        <translation>Letzte</translation>
    </message>
    <message id="5088">
        <source>Change Text</source>
        <translation>Text ändern</translation>
    </message>
    <message id="5089">
        <source>Change Number</source>
        <translation>Nummer ändern</translation>
    </message>
    <message id="5090">
        <source>Auto Text</source>
        <translation>Auto-Text</translation>
    </message>
    <message id="5091">
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message id="5092">
        <source>Rename Type:</source>
        <translation>Umbenennungsart:</translation>
    </message>
    <message id="5093">
        <source>Rename Files</source>
        <translation>Dateien umbenennen</translation>
    </message>
    <message id="5094">
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message id="5095">
        <source>Replace:</source>
        <translation>Ersetzen:</translation>
    </message>
    <message id="5096">
        <source>Add offset:</source>
        <translation>Versatz addieren:</translation>
    </message>
    <message id="5097">
        <source>Add, to make number with:</source>
        <translation>Auffüllen auf:</translation>
    </message>
    <message id="5098">
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message id="5099">
        <source>digits</source>
        <translation>Stellen</translation>
    </message>
    <message id="5100">
        <source>Leave unchanged</source>
        <translation>Unverändert lassen</translation>
    </message>
    <message id="5101">
        <source>Leading zeros</source>
        <translation>Führende Nullen</translation>
    </message>
    <message id="5102">
        <source>Add to start</source>
        <translation>Voranstellen</translation>
    </message>
    <message id="5103">
        <source>Replace existing name</source>
        <translation>Namen ersetzen</translation>
    </message>
    <message id="5104">
        <source>Add to end</source>
        <translation>Anhängen</translation>
    </message>
    <message id="5105">
        <source>Auto Text Wizard</source>
        <translation>Auto-Text-Assistent</translation>
    </message>
    <message id="5106">
        <source>UPPER</source>
        <translation>GROSS</translation>
    </message>
    <message id="5107">
        <source>lower</source>
        <translation>klein</translation>
    </message>
    <message id="5108">
        <source>Title</source>
        <translation>Wortanfänge</translation>
    </message>
    <message id="5109">
        <source>Camel</source>
        <translation>Camel</translation>
    </message>
    <message id="5110">
        <source>ExpandCamel</source>
        <translation>Camel auflösen</translation>
    </message>
    <message id="5111">
        <source>Insert additional text here</source>
        <translation>Hier zusätzlichen Text einfügen</translation>
    </message>
    <message id="5112">
        <source>Additional text inserted</source>
        <translation>Zusätzlicher Text eingefügt</translation>
    </message>
    <message id="5113">
        <source>Text: </source>
        <translation>Text: </translation>
    </message>
    <message id="5114">
        <source>Number: </source>
        <translation>Zahl: </translation>
    </message>
    <message id="5115">
        <source>Any characters: </source>
        <translation>Beliebige Zeichen: </translation>
    </message>
    <message id="5116">
        <source>%1!d! or more characters: </source>
        <translation>%1!d! oder mehr Zeichen: </translation>
    </message>
    <message id="5117">
        <source>%1!d! characters: </source>
        <translation>%1!d! Zeichen: </translation>
    </message>
    <message id="5118">
        <source>Unchanged</source>
        <translation>Unverändert</translation>
    </message>
    <message id="5119">
        <source>Cleared</source>
        <translation>Geleert</translation>
    </message>
    <message id="5120">
        <source>Changed</source>
        <translation>Geändert</translation>
    </message>
    <message id="5121">
        <source>1 character: </source>
        <translation>1 Zeichen: </translation>
    </message>
    <message id="5122">
        <source>Offset added</source>
        <translation>Versatz addiert</translation>
    </message>
    <message id="5123">
        <source>Padded with leading zeros to make %1!d! digits</source>
        <translation>Mit führenden Nullen auf %1!d! Stellen aufgefüllt</translation>
    </message>
    <message id="5124">
        <source>Leading zeros removed</source>
        <translation>Führende Nullen entfernt</translation>
    </message>
    <message id="5125">
        <source>Made upper case</source>
        <translation>In Großbuchstaben</translation>
    </message>
    <message id="5126">
        <source>Made lower case</source>
        <translation>In Kleinbuchstaben</translation>
    </message>
    <message id="5127">
        <source>Made title case</source>
        <translation>Wortanfänge groß</translation>
    </message>
    <message id="5128">
        <source>Made camel case</source>
        <translation>In CamelCase</translation>
    </message>
    <message id="5129">
        <source>Expand camel case</source>
        <translation>CamelCase aufgelöst</translation>
    </message>
    <message id="5130">
        <source>Truncated to length %1!d!</source>
        <translation>Auf Länge %1!d! gekürzt</translation>
    </message>
    <message id="5131">
        <source>Find and replace applied</source>
        <translation>Suchen und Ersetzen angewendet</translation>
    </message>
    <message id="5132">
        <source>Add to Store</source>
        <translation>Befehl speichern</translation>
    </message>
    <message id="5133">
        <source>a clash with the name of another file</source>
        <translation>eines Namenskonflikts mit einer anderen Datei</translation>
    </message>
    <message id="5134">
        <source>being renamed to an empty name</source>
        <translation>eines leeren neuen Namens</translation>
    </message>
    <message id="5135">
        <source>missing MP3 data</source>
        <translation>fehlender MP3-Daten</translation>
    </message>
    <message id="5136">
        <source>missing photo date/time data</source>
        <translation>eines fehlenden Aufnahmedatums</translation>
    </message>
    <message id="5137">
        <source>a clash with the name of another file, or due to being renamed to an empty name, or due to missing data (MP3 tags or photo date/time)</source>
        <translation>eines Namenskonflikts mit einer anderen Datei, eines leeren neuen Namens oder fehlender Daten (MP3-Tags oder Aufnahmedatum)</translation>
    </message>
    <message id="5138">
        <source>Cannot rename files since the command is not valid.
Make sure you are not using these characters which cannot be used in filenames: 
\ / : * ? " &lt; &gt; |
Also make sure any auto-text commands are valid.</source>
        <translation>Die Dateien können nicht umbenannt werden, da der Befehl ungültig ist.
Verwenden Sie keines dieser Zeichen, die in Dateinamen nicht erlaubt sind: 
\ / : * ? " &lt; &gt; |
Achten Sie auch darauf, dass alle Auto-Text-Befehle gültig sind.</translation>
    </message>
    <message id="5139">
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message id="5140">
        <source>Step:</source>
        <translation>Schritt:</translation>
    </message>
    <message id="5141">
        <source>Restart numbering in each folder</source>
        <translation>Nummerierung in jedem Ordner neu beginnen</translation>
    </message>
    <message id="5142">
        <source>Add, to make number with:</source>
        <translation>Auffüllen auf:</translation>
    </message>
    <message id="5143">
        <source>digits</source>
        <translation>Stellen</translation>
    </message>
    <message id="5144">
        <source>Date/time file last modified</source>
        <translation>Datum/Zeit der letzten Änderung</translation>
    </message>
    <message id="5145">
        <source>Date/time file created</source>
        <translation>Datum/Zeit der Erstellung</translation>
    </message>
    <message id="5146">
        <source>Date/time photo or video taken (digital pictures and videos only)</source>
        <translation>Aufnahmedatum (nur Digitalfotos und -videos)</translation>
    </message>
    <message id="5147">
        <source>Select format:</source>
        <translation>Format wählen:</translation>
    </message>
    <message id="5148">
        <source>Example (now):</source>
        <translation>Beispiel (jetzt):</translation>
    </message>
    <message id="5149">
        <source>Insert file size as:</source>
        <translation>Dateigröße einfügen als:</translation>
    </message>
    <message id="5150">
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message id="5151">
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message id="5152">
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message id="5153">
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message id="5154">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="5155">
        <source>Parent folder name</source>
        <translation>Name des übergeordneten Ordners</translation>
    </message>
    <message id="5156">
        <source>Plain text:</source>
        <translation>Fester Text:</translation>
    </message>
    <message id="5157">
        <source>Select a name part:</source>
        <translation>Namensteil wählen:</translation>
    </message>
    <message id="5158">
        <source>Filenames can not contain the &lt; character.  This character should only be entered as part of an autotext command.  However, the name part autotext command you have entered is invalid.</source>
        <translation>Dateinamen dürfen das Zeichen &lt; nicht enthalten.  Dieses Zeichen darf nur als Teil eines Auto-Text-Befehls eingegeben werden.  Der eingegebene Auto-Text-Befehl für Namensteile ist jedoch ungültig.</translation>
    </message>
    <message id="5162">
        <source>Auto Set</source>
        <translation>Automatisch setzen</translation>
    </message>
    <message id="5164">
        <source>en</source>
        <translation>de</translation>
    </message>
    <message id="5165">
        <source>H</source>
        <translation>Std</translation>
    </message>
    <message id="5166">
        <source>M</source>
        <translation>Min</translation>
    </message>
    <message id="5167">
        <source>S</source>
        <translation>Sek</translation>
    </message>
    <message id="5168">
        <source>Abbr.Month</source>
        <translation>Monatskürzel</translation>
    </message>
    <message id="5169">
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message id="5170">
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message id="5171">
        <source>YYYY</source>
        <translation>JJJJ</translation>
    </message>
    <message id="5172">
        <source>YY</source>
        <translation>JJ</translation>
    </message>
    <message id="5173">
        <source>DD</source>
        <translation>TT</translation>
    </message>
    <message id="5174">
        <source>D</source>
        <translation>T</translation>
    </message>
    <message id="5175">
        <source>Auto Number</source>
        <translation>Auto-Nummer</translation>
    </message>
    <message id="5176">
        <source>File Time</source>
        <translation>Dateizeit</translation>
    </message>
    <message id="5177">
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message id="5178">
        <source>Folder Name</source>
        <translation>Ordnername</translation>
    </message>
    <message id="5179">
        <source>MP3 Tag</source>
        <translation>MP3-Tag</translation>
    </message>
    <message id="5180">
        <source>Name Part</source>
        <translation>Namensteil</translation>
    </message>
    <message id="5181">
        <source>Plain Text</source>
        <translation>Fester Text</translation>
    </message>
    <message id="5201">
        <source>a new name longer than the file system allows</source>
        <translation>eines neuen Namens, der länger ist, als das Dateisystem erlaubt</translation>
    </message>
    <message id="5202">
        <source>New name '%s' is longer than the file system allows</source>
        <translation>Neuer Name „%s“ ist länger, als das Dateisystem erlaubt</translation>
    </message>
    <message id="6000">
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message id="6001">
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message id="6002">
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message id="6003">
        <source>&amp;Command</source>
        <translation>Be&amp;fehl</translation>
    </message>
    <message id="6004">
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message id="6005">
        <source>Recent &amp;Folders</source>
        <translation>&amp;Letzte Ordner</translation>
    </message>
    <message id="6006">
        <source>Recent Folder</source>
        <translation>Letzter Ordner</translation>
    </message>
    <message id="6010">
        <source>Add Files to Rename List...</source>
        <translation>Dateien zur Umbenennungsliste hinzufügen...</translation>
    </message>
    <message id="6011">
        <source>Add Folders to Rename List...</source>
        <translation>Ordner zur Umbenennungsliste hinzufügen...</translation>
    </message>
    <message id="6012">
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message id="6013">
        <source>Auto &amp;Select</source>
        <translation>&amp;Automatisch auswählen</translation>
    </message>
    <message id="6014">
        <source>&amp;Exclude</source>
        <translation>A&amp;usschließen</translation>
    </message>
    <message id="6015">
        <source>Exclude Matched</source>
        <translation>Passende ausschließen</translation>
    </message>
    <message id="6016">
        <source>Exclude Un&amp;matched</source>
        <translation>&amp;Nicht passende ausschließen</translation>
    </message>
    <message id="6017">
        <source>Exclude Un&amp;changed</source>
        <translation>Un&amp;veränderte ausschließen</translation>
    </message>
    <message id="6018">
        <source>&amp;Rename Single File...</source>
        <translation>&amp;Einzelne Datei umbenennen...</translation>
    </message>
    <message id="6019">
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message id="6020">
        <source>&amp;Undo Rename</source>
        <translation>Umbenennen &amp;rückgängig machen</translation>
    </message>
    <message id="6021">
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message id="6022">
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message id="6023">
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message id="6024">
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message id="6025">
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message id="6026">
        <source>&amp;Stored Commands...</source>
        <translation>&amp;Gespeicherte Befehle...</translation>
    </message>
    <message id="6027">
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message id="6028">
        <source>&amp;Add To Store...</source>
        <translation>Befehl &amp;speichern...</translation>
    </message>
    <message id="6029">
        <source>&amp;Copy Command</source>
        <translation>Befehl &amp;kopieren</translation>
    </message>
    <message id="6030">
        <source>&amp;Paste Command</source>
        <translation>Befehl &amp;einfügen</translation>
    </message>
    <message id="6031">
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message id="6032">
        <source>What's This?</source>
        <translation>Direkthilfe</translation>
    </message>
    <message id="6033">
        <source>Chec&amp;k for Updates</source>
        <translation>Nach &amp;Aktualisierungen suchen</translation>
    </message>
    <message id="6034">
        <source>&amp;About Velorin...</source>
        <translation>&amp;Info über Velorin...</translation>
    </message>
    <message id="6035">
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message id="6036">
        <source>Next Pane</source>
        <translation>Nächster Bereich</translation>
    </message>
    <message id="6037">
        <source>Previous Pane</source>
        <translation>Vorheriger Bereich</translation>
    </message>
    <message id="6038">
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message id="6110">
        <source>Auto Select</source>
        <translation>Automatisch auswählen</translation>
    </message>
    <message id="6111">
        <source>Exclude</source>
        <translation>Ausschließen</translation>
    </message>
    <message id="6112">
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message id="6113">
        <source>Auto Select All</source>
        <translation>Alle automatisch auswählen</translation>
    </message>
    <message id="6114">
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message id="6115">
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message id="6116">
        <source>Exclude Matched</source>
        <translation>Passende ausschließen</translation>
    </message>
    <message id="6117">
        <source>Exclude Unmatched</source>
        <translation>Nicht passende ausschließen</translation>
    </message>
    <message id="6118">
        <source>Exclude Unchanged</source>
        <translation>Unveränderte ausschließen</translation>
    </message>
    <message id="6119">
        <source>Add Files...</source>
        <translation>Dateien hinzufügen...</translation>
    </message>
    <message id="6120">
        <source>Add Folders...</source>
        <translation>Ordner hinzufügen...</translation>
    </message>
    <message id="6121">
        <source>Explore</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message id="6122">
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message id="6123">
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message id="6124">
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message id="6125">
        <source>Modified Time</source>
        <translation>Änderungszeit</translation>
    </message>
    <message id="6126">
        <source>Read-Only</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message id="6127">
        <source>R</source>
        <translation>S</translation>
    </message>
    <message id="6130">
        <source>Velorin</source>
        <translation>Velorin</translation>
    </message>
    <message id="6131">
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message id="6132">
        <source>Command panel</source>
        <translation>Befehlsbereich</translation>
    </message>
    <message id="6133">
        <source>Rename command</source>
        <translation>Umbenennungsbefehl</translation>
    </message>
    <message id="6134">
        <source>Rename list</source>
        <translation>Umbenennungsliste</translation>
    </message>
    <message id="6135">
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message id="6136">
        <source>Main menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message id="6137">
        <source>Window panes</source>
        <translation>Fensterbereiche</translation>
    </message>
    <message id="6200">
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message id="6201">
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message id="6202">
        <source>Explorer</source>
        <translation>Dateimanager</translation>
    </message>
    <message id="6203">
        <source>Recent folders list</source>
        <translation>Liste der letzten Ordner</translation>
    </message>
    <message id="6204">
        <source>Recent commands list</source>
        <translation>Liste der letzten Befehle</translation>
    </message>
    <message id="6205">
        <source>Keep last</source>
        <translation>Behalten:</translation>
    </message>
    <message id="6206">
        <source>folders</source>
        <translation>Ordner</translation>
    </message>
    <message id="6207">
        <source>commands</source>
        <translation>Befehle</translation>
    </message>
    <message id="6208">
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message id="6209">
        <source>Clear recent folders</source>
        <translation>Letzte Ordner leeren</translation>
    </message>
    <message id="6210">
        <source>Clear recent commands</source>
        <translation>Letzte Befehle leeren</translation>
    </message>
    <message id="6211">
        <source>Keep last folders</source>
        <translation>Anzahl behaltener Ordner</translation>
    </message>
    <message id="6212">
        <source>Keep last commands</source>
        <translation>Anzahl behaltener Befehle</translation>
    </message>
    <message id="6213">
        <source>Optional Columns in File List</source>
        <translation>Zusätzliche Spalten in der Dateiliste</translation>
    </message>
    <message id="6214">
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message id="6215">
        <source>Modified Time</source>
        <translation>Änderungszeit</translation>
    </message>
    <message id="6216">
        <source>Read-Only</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message id="6217">
        <source>Explorer Context Menu</source>
        <translation>Kontextmenü des Dateimanagers</translation>
    </message>
    <message id="6218">
        <source>Enable Explorer context menu</source>
        <translation>Kontextmenü des Dateimanagers aktivieren</translation>
    </message>
    <message id="6219">
        <source>Add rename commands to submenu</source>
        <translation>Umbenennungsbefehle in einem Untermenü</translation>
    </message>
    <message id="6220">
        <source>Display icon on context menu</source>
        <translation>Symbol im Kontextmenü anzeigen</translation>
    </message>
    <message id="6221">
        <source>Option pages</source>
        <translation>Optionsseiten</translation>
    </message>
    <message id="6250">
        <source>About Velorin</source>
        <translation>Info über Velorin</translation>
    </message>
    <message id="6251">
        <source>Velorin v</source>
        <translation>Velorin v</translation>
    </message>
    <message id="6252">
        <source>Copyright © 2025 Morvane Software</source>
        <translation>Copyright © 2025 Morvane Software</translation>
    </message>
    <message id="6253">
        <source>www.morvane-software.example</source>
        <translation>www.morvane-software.example</translation>
    </message>
    <message id="6254">
        <source>Velorin is built with these libraries, each used under its licence:</source>
        <translation>Velorin verwendet diese Bibliotheken, jede unter ihrer Lizenz:</translation>
    </message>
    <message id="6255">
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message id="6256">
        <source>Velorin and its help are the work of Morvane Software. The libraries above remain the property of their authors; their licence texts are in the help.</source>
        <translation>Velorin und seine Hilfe sind ein Werk von Morvane Software. Die obigen Bibliotheken bleiben Eigentum ihrer Autoren; ihre Lizenztexte stehen in der Hilfe.</translation>
    </message>
    <message id="6257">
        <source>Acknowledgements</source>
        <translation>Danksagungen</translation>
    </message>
    <message id="6258">
        <source>Velorin icon</source>
        <translation>Velorin-Symbol</translation>
    </message>
    <message id="6259">
        <source>Licence texts</source>
        <translation>Lizenztexte</translation>
    </message>
    <message id="6260">
        <source>GNU LGPL version 3</source>
        <translation>GNU LGPL Version 3</translation>
    </message>
    <message id="6261">
        <source>public domain</source>
        <translation>gemeinfrei</translation>
    </message>
    <message id="6262">
        <source>GNU LGPL version 2.1 or Mozilla Public License 1.1</source>
        <translation>GNU LGPL Version 2.1 oder Mozilla Public License 1.1</translation>
    </message>
    <message id="6263">
        <source>zlib licence</source>
        <translation>zlib-Lizenz</translation>
    </message>
    <message id="6264">
        <source>MIT licence</source>
        <translation>MIT-Lizenz</translation>
    </message>
    <message id="6265">
        <source>BSD licence (3 clauses)</source>
        <translation>BSD-Lizenz (3 Klauseln)</translation>
    </message>
    <message id="6300">
        <source>Velorin Help</source>
        <translation>Velorin-Hilfe</translation>
    </message>
    <message id="6301">
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message id="6302">
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message id="6303">
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message id="6304">
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message id="6305">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="6306">
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message id="6307">
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message id="6308">
        <source>Type the keyword to find:</source>
        <translation>Geben Sie das gesuchte Stichwort ein:</translation>
    </message>
    <message id="6309">
        <source>Type the words to search for:</source>
        <translation>Geben Sie die gesuchten Wörter ein:</translation>
    </message>
    <message id="6310">
        <source>Help topic</source>
        <translation>Hilfethema</translation>
    </message>
    <message id="6311">
        <source>No topics found.</source>
        <translation>Keine Themen gefunden.</translation>
    </message>
    <message id="6312">
        <source>The help topic "%1" is missing. Velorin's help files belong in the folder "%2".</source>
        <translation>Das Hilfethema „%1“ fehlt. Die Hilfedateien von Velorin gehören in den Ordner „%2“.</translation>
    </message>
    <message id="6313">
        <source>Help navigation</source>
        <translation>Hilfenavigation</translation>
    </message>
    <message id="6314">
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message id="6315">
        <source>Index keywords</source>
        <translation>Stichwörter des Index</translation>
    </message>
    <message id="6316">
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message id="6350">
        <source>Velorin's settings file "%1" could not be read (%3).%nIt has been kept as "%2", and Velorin starts with its default settings.  (Press F1 for help).</source>
        <translation>Die Einstellungsdatei „%1“ von Velorin konnte nicht gelesen werden (%3).%nSie wurde als „%2“ aufbewahrt, und Velorin startet mit den Standardeinstellungen.  (Drücken Sie F1 für Hilfe.)</translation>
    </message>
    <message id="6351">
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message id="6352">
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message id="6353">
        <source>the clipboard did not take the text</source>
        <translation>die Zwischenablage hat den Text nicht angenommen</translation>
    </message>
    <message id="6354">
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message id="6355">
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message id="6356">
        <source>Velorin's settings file "%1" can not be used (%2).%nVelorin starts with its default settings, and changes to them will not be kept.  (Press F1 for help).</source>
        <translation>Die Einstellungsdatei „%1“ von Velorin kann nicht verwendet werden (%2).%nVelorin startet mit den Standardeinstellungen, und Änderungen daran werden nicht behalten.  (Drücken Sie F1 für Hilfe.)</translation>
    </message>
    <message id="6357">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="6358">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="6359">
        <source>"%1" is not a Velorin settings file (%2).%nIt has been left as it is; Velorin starts with its default settings, and changes to them will not be kept.  (Press F1 for help).</source>
        <translation>„%1“ ist keine Einstellungsdatei von Velorin (%2).%nSie bleibt unverändert; Velorin startet mit den Standardeinstellungen, und Änderungen daran werden nicht behalten.  (Drücken Sie F1 für Hilfe.)</translation>
    </message>
    <message id="6360">
        <source>Velorin could not read its stored commands from the settings file (%1).%nThey are not shown in this run.  (Press F1 for help).</source>
        <translation>Velorin konnte die gespeicherten Befehle nicht aus der Einstellungsdatei lesen (%1).%nSie werden bei diesem Start nicht angezeigt.  (Drücken Sie F1 für Hilfe.)</translation>
    </message>
    <message id="6400">
        <source>Usage: velorin [OPTION]... [FILE]...
Velorin renames many files at once, safely.

  -s NAME, /s NAME     make the stored command NAME current
  -e COMMAND, /e COMMAND
                       make COMMAND current (a command text, with or without &lt;&lt;&lt; &gt;&gt;&gt;)
  FILE                 put FILE in the rename list; a bare name is looked up in the
                       folder of the path before it, else in the current folder
  --quit-after-paint   quit as soon as the window has been painted once (start-up timing)
  --help               show this help and quit
  --version            show the version and quit

-s wins over -e. Any other word that begins with "/" is a path.
</source>
        <translation>Aufruf: velorin [OPTION]... [DATEI]...
Velorin benennt viele Dateien auf einmal sicher um.

  -s NAME, /s NAME     macht den gespeicherten Befehl NAME zum aktuellen Befehl
  -e BEFEHL, /e BEFEHL
                       macht BEFEHL zum aktuellen Befehl (ein Befehlstext, mit oder ohne &lt;&lt;&lt; &gt;&gt;&gt;)
  DATEI                nimmt DATEI in die Umbenennungsliste auf; ein bloßer Name wird im
                       Ordner des Pfades davor gesucht, sonst im aktuellen Ordner
  --quit-after-paint   beendet, sobald das Fenster einmal gezeichnet ist (Messung des Starts)
  --help               zeigt diese Hilfe und beendet
  --version            zeigt die Version und beendet

-s geht vor -e. Jedes andere Wort, das mit „/“ beginnt, ist ein Pfad.
</translation>
    </message>
    <message id="6500">
        <source>Add Files to Rename List</source>
        <translation>Dateien zur Umbenennungsliste hinzufügen</translation>
    </message>
    <message id="6501">
        <source>Add files from:</source>
        <translation>Dateien hinzufügen aus:</translation>
    </message>
    <message id="6502">
        <source>Add files from subfolders</source>
        <translation>Dateien aus Unterordnern hinzufügen</translation>
    </message>
    <message id="6503">
        <source>Limit depth to</source>
        <translation>Tiefe begrenzen auf</translation>
    </message>
    <message id="6504">
        <source>levels</source>
        <translation>Ebenen</translation>
    </message>
    <message id="6505">
        <source>Only include files that match:</source>
        <translation>Nur passende Dateien aufnehmen:</translation>
    </message>
    <message id="6506">
        <source>Exclude files that match:</source>
        <translation>Passende Dateien ausschließen:</translation>
    </message>
    <message id="6507">
        <source>Add Folders to Rename List</source>
        <translation>Ordner zur Umbenennungsliste hinzufügen</translation>
    </message>
    <message id="6508">
        <source>Add folders from:</source>
        <translation>Ordner hinzufügen aus:</translation>
    </message>
    <message id="6509">
        <source>Only include folders that match:</source>
        <translation>Nur passende Ordner aufnehmen:</translation>
    </message>
    <message id="6510">
        <source>Exclude folders that match:</source>
        <translation>Passende Ordner ausschließen:</translation>
    </message>
    <message id="6511">
        <source>Adding Files</source>
        <translation>Dateien werden hinzugefügt</translation>
    </message>
    <message id="6512">
        <source>Adding files</source>
        <translation>Dateien werden hinzugefügt</translation>
    </message>
    <message id="6513">
        <source>Renaming Files</source>
        <translation>Dateien werden umbenannt</translation>
    </message>
    <message id="6514">
        <source>Rename File</source>
        <translation>Datei umbenennen</translation>
    </message>
    <message id="6515">
        <source>Rename From:</source>
        <translation>Umbenennen von:</translation>
    </message>
    <message id="6516">
        <source>To:</source>
        <translation>In:</translation>
    </message>
    <message id="6517">
        <source>Auto Selecting</source>
        <translation>Automatische Auswahl</translation>
    </message>
    <message id="6518">
        <source>If auto-selecting is taking a long time, press Stop to use the best selector found so far.</source>
        <translation>Wenn die automatische Auswahl lange dauert, klicken Sie auf „Anhalten“, um den bisher besten Selektor zu verwenden.</translation>
    </message>
    <message id="6519">
        <source>Best so far:</source>
        <translation>Bisher bester:</translation>
    </message>
    <message id="6520">
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message id="6521">
        <source>Auto text:</source>
        <translation>Auto-Text:</translation>
    </message>
    <message id="6522">
        <source>Parts</source>
        <translation>Teile</translation>
    </message>
    <message id="6523">
        <source>Command box</source>
        <translation>Befehlsfeld</translation>
    </message>
    <message id="6524">
        <source>Offset</source>
        <translation>Versatz</translation>
    </message>
    <message id="6525">
        <source>Number of digits</source>
        <translation>Anzahl der Stellen</translation>
    </message>
    <message id="6526">
        <source>Auto text</source>
        <translation>Auto-Text</translation>
    </message>
    <message id="6527">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="6528">
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message id="6529">
        <source>Current file</source>
        <translation>Aktuelle Datei</translation>
    </message>
    <message id="6530">
        <source>Best selector so far</source>
        <translation>Bisher bester Selektor</translation>
    </message>
    <message id="6531">
        <source>Include pattern</source>
        <translation>Muster zum Aufnehmen</translation>
    </message>
    <message id="6532">
        <source>Exclude pattern</source>
        <translation>Muster zum Ausschließen</translation>
    </message>
    <message id="6533">
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message id="6534">
        <source>New name</source>
        <translation>Neuer Name</translation>
    </message>
    <message id="6535">
        <source>Current name</source>
        <translation>Aktueller Name</translation>
    </message>
    <message id="6536">
        <source>Rename list columns</source>
        <translation>Spalten der Umbenennungsliste</translation>
    </message>
    <message id="6537">
        <source>Rename Type</source>
        <translation>Umbenennungsart</translation>
    </message>
    <message id="6538">
        <source>Reading tags and photo dates for the new names</source>
        <translation>Tags und Aufnahmedaten für die neuen Namen werden gelesen</translation>
    </message>
    <message id="6539">
        <source>Sorted ascending</source>
        <translation>Aufsteigend sortiert</translation>
    </message>
    <message id="6540">
        <source>Sorted descending</source>
        <translation>Absteigend sortiert</translation>
    </message>
    <message id="6550">
        <source>Velorin could not write the record of this rename for Undo Rename ("%1": %2), so nothing was renamed.  (Press F1 for help).</source>
        <translation>Velorin konnte den Eintrag dieser Umbenennung für „Umbenennen rückgängig machen“ nicht schreiben („%1“: %2), daher wurde nichts umbenannt.  (Drücken Sie F1 für Hilfe.)</translation>
    </message>
    <message id="6551">
        <source>The record of this rename could not be completely written ("%1": %2), so renaming stopped there.%nUndo Rename still moves back every file renamed so far.  (Press F1 for help).</source>
        <translation>Der Eintrag dieser Umbenennung konnte nicht vollständig geschrieben werden („%1“: %2), daher wurde das Umbenennen dort angehalten.%n„Umbenennen rückgängig machen“ benennt weiterhin jede bisher umbenannte Datei zurück.  (Drücken Sie F1 für Hilfe.)</translation>
    </message>
    <message id="6552">
        <source>The record of the last rename ("%1") can not be read: %2.%nNothing was moved back.  (Press F1 for help).</source>
        <translation>Der Eintrag der letzten Umbenennung („%1“) kann nicht gelesen werden: %2.%nEs wurde nichts zurückbenannt.  (Drücken Sie F1 für Hilfe.)</translation>
    </message>
    <message id="6553">
        <source>%1 %#1{file|files} could not be moved back.%nThe record of the rename is kept, so Undo Rename can be tried again once %#1{its name is|their names are} free.  (Press F1 for help).</source>
        <translation>%1 %#1{Datei konnte|Dateien konnten} nicht zurückbenannt werden.%nDer Eintrag der Umbenennung bleibt erhalten, sodass „Umbenennen rückgängig machen“ erneut versucht werden kann, sobald %#1{ihr Name|ihre Namen} frei %#1{ist|sind}.  (Drücken Sie F1 für Hilfe.)</translation>
    </message>
    <message id="6554">
        <source>Another rename or undo is running.  Try again when it has finished.  (Press F1 for help).</source>
        <translation>Eine andere Umbenennung oder ein Rückgängigmachen läuft gerade.  Versuchen Sie es erneut, wenn es beendet ist.  (Drücken Sie F1 für Hilfe.)</translation>
    </message>
    <message id="6555">
        <source>Velorin could not take the lock that keeps renames apart ("%1": %2).  (Press F1 for help).</source>
        <translation>Velorin konnte die Sperre nicht erhalten, die Umbenennungen voneinander trennt („%1“: %2).  (Drücken Sie F1 für Hilfe.)</translation>
    </message>
    <message id="6556">
        <source>damaged</source>
        <translation>beschädigt</translation>
    </message>
    <message id="6557">
        <source>Rename %1 can not be undone: later renames (%2) moved the same files since.  Undo them first with velorin-cli undo.  (Press F1 for help).</source>
        <translation>Die Umbenennung %1 kann nicht rückgängig gemacht werden: Spätere Umbenennungen (%2) haben seitdem dieselben Dateien verschoben.  Machen Sie diese zuerst mit velorin-cli undo rückgängig.  (Drücken Sie F1 für Hilfe.)</translation>
    </message>
    <message id="6558">
        <source>Undo Rename could not write to the record of the rename ("%1": %2).%n%3 %#3{file was|files were} moved back.  Undo Rename goes on with any others once the record can be written.  (Press F1 for help).</source>
        <translation>„Umbenennen rückgängig machen“ konnte nicht in den Eintrag der Umbenennung schreiben („%1“: %2).%n%3 %#3{Datei wurde|Dateien wurden} zurückbenannt.  „Umbenennen rückgängig machen“ fährt mit den übrigen fort, sobald der Eintrag geschrieben werden kann.  (Drücken Sie F1 für Hilfe.)</translation>
    </message>
    <message id="6559">
        <source>%1 %#1{file was left as it is|files were left as they are}: the names on disk do not show whether the rename moved %#1{it|them} (velorin-cli undo %2 --dry-run lists them).  (Press F1 for help).</source>
        <translation>%1 %#1{Datei wurde|Dateien wurden} so belassen, wie %#1{sie war|sie waren}: Die Namen auf dem Datenträger zeigen nicht, ob die Umbenennung sie verschoben hat (velorin-cli undo %2 --dry-run listet sie auf).  (Drücken Sie F1 für Hilfe.)</translation>
    </message>
    <message id="6600">
        <source>Name parts</source>
        <translation>Namensteile</translation>
    </message>
    <message id="6601">
        <source>Part %1 of %2: %3</source>
        <translation>Teil %1 von %2: %3</translation>
    </message>
    <message id="6602">
        <source>Insertion point</source>
        <translation>Einfügestelle</translation>
    </message>
    <message id="6603">
        <source>Matches %1. Becomes %2.</source>
        <translation>Passt auf %1. Wird zu %2.</translation>
    </message>
    <message id="6604">
        <source>nothing: text can be inserted here</source>
        <translation>nichts: Hier kann Text eingefügt werden</translation>
    </message>
    <message id="6605">
        <source>unchanged</source>
        <translation>unverändert</translation>
    </message>
    <message id="6606">
        <source>nothing (cleared)</source>
        <translation>nichts (geleert)</translation>
    </message>
    <message id="6607">
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message id="6608">
        <source>"%1" replaced by "%2"</source>
        <translation>„%1“ ersetzt durch „%2“</translation>
    </message>
    <message id="6609">
        <source>"%1" removed</source>
        <translation>„%1“ entfernt</translation>
    </message>
    <message id="6610">
        <source>Leave Unchanged</source>
        <translation>Unverändert lassen</translation>
    </message>
    <message id="6611">
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message id="6612">
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message id="6613">
        <source>Change Name</source>
        <translation>Name ändern</translation>
    </message>
    <message id="6614">
        <source>Auto Text Wizard</source>
        <translation>Auto-Text-Assistent</translation>
    </message>
    <message id="6615">
        <source>Change Number</source>
        <translation>Nummer ändern</translation>
    </message>
    <message id="6616">
        <source>Leading zeros</source>
        <translation>Führende Nullen</translation>
    </message>
    <message id="6617">
        <source>Leave unchanged</source>
        <translation>Unverändert lassen</translation>
    </message>
    <message id="6618">
        <source>Add, to make number with:</source>
        <translation>Auffüllen auf:</translation>
    </message>
    <message id="6619">
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message id="6620">
        <source>digits</source>
        <translation>Stellen</translation>
    </message>
    <message id="6621">
        <source>Change number</source>
        <translation>Nummer ändern</translation>
    </message>
    <message id="6622">
        <source>Add offset:</source>
        <translation>Versatz addieren:</translation>
    </message>
    <message id="6623">
        <source>Change Wild</source>
        <translation>Platzhalter ändern</translation>
    </message>
    <message id="6624">
        <source>Case</source>
        <translation>Groß-/Kleinschreibung</translation>
    </message>
    <message id="6625">
        <source>No change</source>
        <translation>Keine Änderung</translation>
    </message>
    <message id="6626">
        <source>Make upper case</source>
        <translation>In Großbuchstaben</translation>
    </message>
    <message id="6627">
        <source>Make lower case</source>
        <translation>In Kleinbuchstaben</translation>
    </message>
    <message id="6628">
        <source>Make title case</source>
        <translation>Wortanfänge groß</translation>
    </message>
    <message id="6629">
        <source>Make camel case</source>
        <translation>In CamelCase</translation>
    </message>
    <message id="6630">
        <source>Expand camel case</source>
        <translation>CamelCase auflösen</translation>
    </message>
    <message id="6631">
        <source>Find &amp;&amp; Replace</source>
        <translation>Suchen &amp;&amp; Ersetzen</translation>
    </message>
    <message id="6632">
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message id="6633">
        <source>Replace:</source>
        <translation>Ersetzen:</translation>
    </message>
    <message id="6634">
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message id="6635">
        <source>Truncate, to maximum length:</source>
        <translation>Kürzen auf höchstens:</translation>
    </message>
    <message id="6636">
        <source>New text</source>
        <translation>Neuer Text</translation>
    </message>
    <message id="6637">
        <source>Number of digits</source>
        <translation>Anzahl der Stellen</translation>
    </message>
    <message id="6638">
        <source>Offset</source>
        <translation>Versatz</translation>
    </message>
    <message id="6639">
        <source>Maximum length</source>
        <translation>Höchstlänge</translation>
    </message>
    <message id="6640">
        <source>What to do with this part</source>
        <translation>Was mit diesem Teil geschieht</translation>
    </message>
    <message id="6700">
        <source>Auto Text</source>
        <translation>Auto-Text</translation>
    </message>
    <message id="6701">
        <source>Auto Text Items</source>
        <translation>Auto-Text-Elemente</translation>
    </message>
    <message id="6702">
        <source>Selected Item Properties</source>
        <translation>Eigenschaften des Elements</translation>
    </message>
    <message id="6703">
        <source>Add Item:</source>
        <translation>Element hinzufügen:</translation>
    </message>
    <message id="6704">
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message id="6705">
        <source>Move:</source>
        <translation>Verschieben:</translation>
    </message>
    <message id="6706">
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message id="6707">
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message id="6708">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="6709">
        <source>Auto text items</source>
        <translation>Auto-Text-Elemente</translation>
    </message>
    <message id="6710">
        <source>Item %1 of %2: %3</source>
        <translation>Element %1 von %2: %3</translation>
    </message>
    <message id="6711">
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message id="6712">
        <source>Move the selected item left</source>
        <translation>Gewähltes Element nach links verschieben</translation>
    </message>
    <message id="6713">
        <source>Move the selected item right</source>
        <translation>Gewähltes Element nach rechts verschieben</translation>
    </message>
    <message id="6714">
        <source>The tags are read from any audio file, whatever it is called: MP3, FLAC, Ogg Vorbis, Opus, M4A, WMA, APE, WavPack, WAV, AIFF and others.</source>
        <translation>Die Tags werden aus jeder Audiodatei gelesen, gleich welchen Formats: MP3, FLAC, Ogg Vorbis, Opus, M4A, WMA, APE, WavPack, WAV, AIFF und andere.</translation>
    </message>
    <message id="6715">
        <source>Start number</source>
        <translation>Startnummer</translation>
    </message>
    <message id="6716">
        <source>Step</source>
        <translation>Schrittweite</translation>
    </message>
    <message id="6717">
        <source>Number of digits</source>
        <translation>Anzahl der Stellen</translation>
    </message>
    <message id="6718">
        <source>Date format</source>
        <translation>Datumsformat</translation>
    </message>
    <message id="6719">
        <source>Example of the date format now</source>
        <translation>Beispiel des Datumsformats für jetzt</translation>
    </message>
    <message id="6720">
        <source>Name parts of the current command</source>
        <translation>Namensteile des aktuellen Befehls</translation>
    </message>
    <message id="6721">
        <source>Kind of item to add</source>
        <translation>Art des hinzuzufügenden Elements</translation>
    </message>
    <message id="6722">
        <source>Properties of the selected item</source>
        <translation>Eigenschaften des gewählten Elements</translation>
    </message>
    <message id="6750">
        <source>*** Name too long ***</source>
        <translation>*** Name zu lang ***</translation>
    </message>
    <message id="6751">
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message id="6752">
        <source>Home</source>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message id="6753">
        <source>File System</source>
        <translation>Dateisystem</translation>
    </message>
    <message id="6754">
        <source>The folder '%1' no longer exists.</source>
        <translation>Der Ordner „%1“ existiert nicht mehr.</translation>
    </message>
    <message id="6755">
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message id="6756">
        <source>Moves</source>
        <translation>Verschiebungen</translation>
    </message>
    <message id="6757">
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message id="6758">
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message id="6760">
        <source>Rename &amp;History...</source>
        <translation>U&amp;mbenennungsverlauf...</translation>
    </message>
    <message id="6761">
        <source>Rename History</source>
        <translation>Umbenennungsverlauf</translation>
    </message>
    <message id="6762">
        <source>Renames in the history</source>
        <translation>Umbenennungen im Verlauf</translation>
    </message>
    <message id="6763">
        <source>What undo would move back</source>
        <translation>Was Rückgängig zurückverschieben würde</translation>
    </message>
    <message id="6764">
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message id="6765">
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message id="6766">
        <source>Run</source>
        <translation>Nr.</translation>
    </message>
    <message id="6767">
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message id="6768">
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message id="6769">
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message id="6770">
        <source>Date Taken</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message id="6771">
        <source>Date Taken</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message id="6772">
        <source>Date Taken</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message id="6773">
        <source>Date Taken (%1%)</source>
        <translation>Aufnahmedatum (%1 %)</translation>
    </message>
    <message id="6774">
        <source>partly done</source>
        <translation>teilweise erledigt</translation>
    </message>
    <message id="6775">
        <source>undone</source>
        <translation>rückgängig gemacht</translation>
    </message>
    <message id="6776">
        <source>partly undone</source>
        <translation>teilweise rückgängig gemacht</translation>
    </message>
    <message id="6777">
        <source>cannot be undone: %#2{run|runs} %1 moved the same files since</source>
        <translation>nicht rückgängig zu machen: %#2{Umbenennung|Umbenennungen} %1 %#2{hat|haben} seitdem dieselben Dateien verschoben</translation>
    </message>
    <message id="6778">
        <source>cannot be read: %1</source>
        <translation>nicht lesbar: %1</translation>
    </message>
    <message id="6779">
        <source>cannot be read: written by a later Velorin (journal version %1)</source>
        <translation>nicht lesbar: von einem neueren Velorin geschrieben (Journalversion %1)</translation>
    </message>
    <message id="6780">
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message id="6781">
        <source>Name now</source>
        <translation>Name jetzt</translation>
    </message>
    <message id="6782">
        <source>Name after undo</source>
        <translation>Name nach Rückgängig</translation>
    </message>
    <message id="6783">
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message id="6784">
        <source>moves back</source>
        <translation>wird zurückverschoben</translation>
    </message>
    <message id="6785">
        <source>cannot move back: name taken now</source>
        <translation>kann nicht zurück: Name jetzt belegt</translation>
    </message>
    <message id="6786">
        <source>cannot move back: file gone</source>
        <translation>kann nicht zurück: Datei nicht mehr da</translation>
    </message>
    <message id="6787">
        <source>cannot move back: folder gone</source>
        <translation>kann nicht zurück: Ordner nicht mehr da</translation>
    </message>
    <message id="6788">
        <source>left as it is: not known to be moved</source>
        <translation>bleibt, wie sie ist: nicht bekannt, ob verschoben</translation>
    </message>
    <message id="6789">
        <source>(time not recorded)</source>
        <translation>(Zeit nicht festgehalten)</translation>
    </message>
    <message id="6790">
        <source>(command not recorded)</source>
        <translation>(Befehl nicht festgehalten)</translation>
    </message>
    <message id="6791">
        <source>(no folder)</source>
        <translation>(kein Ordner)</translation>
    </message>
    <message id="6792">
        <source>%1 +%2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message id="6793">
        <source>Rename %1 is undone already; an undo is not undone again.  (Press F1 for help).</source>
        <translation>Die Umbenennung %1 ist bereits rückgängig gemacht; ein Rückgängigmachen wird nicht wieder rückgängig gemacht.  (Drücken Sie F1 für Hilfe.)</translation>
    </message>
    <message id="6794">
        <source>Rename %1 is no longer in the history.  (Press F1 for help).</source>
        <translation>Die Umbenennung %1 ist nicht mehr im Verlauf.  (Drücken Sie F1 für Hilfe.)</translation>
    </message>
    <message id="6795">
        <source>Undo of rename %1 would move back %2 of %3 %#3{file|files}.</source>
        <translation>Rückgängigmachen der Umbenennung %1 würde %2 von %3 %#3{Datei|Dateien} zurückverschieben.</translation>
    </message>
    <message id="6796">
        <source>Rename %1 has nothing to undo.</source>
        <translation>Bei der Umbenennung %1 gibt es nichts rückgängig zu machen.</translation>
    </message>
    <message id="6797">
        <source>No renames in the history.</source>
        <translation>Keine Umbenennungen im Verlauf.</translation>
    </message>
    <message id="6800">
        <source>Stored Commands</source>
        <translation>Gespeicherte Befehle</translation>
    </message>
    <message id="6801">
        <source>Store Current Command</source>
        <translation>Aktuellen Befehl speichern</translation>
    </message>
    <message id="6802">
        <source>Change Command Name</source>
        <translation>Befehlsnamen ändern</translation>
    </message>
    <message id="6803">
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message id="6804">
        <source>Rename Commands File (*.cmds)</source>
        <translation>Datei mit Umbenennungsbefehlen (*.cmds)</translation>
    </message>
    <message id="6805">
        <source>Stored commands</source>
        <translation>Gespeicherte Befehle</translation>
    </message>
    <message id="6806">
        <source>The stored commands could not be saved in the settings file (%1).%nThe changes are kept until Velorin ends.  (Press F1 for help).</source>
        <translation>Die gespeicherten Befehle konnten nicht in der Einstellungsdatei gespeichert werden (%1).%nDie Änderungen bleiben erhalten, bis Velorin beendet wird.  (Drücken Sie F1 für Hilfe.)</translation>
    </message>
    <message id="32772">
        <source>Exclude the selected files</source>
        <translation>Schließt die ausgewählten Dateien aus</translation>
    </message>
    <message id="32773">
        <source>Rename a single file</source>
        <translation>Benennt eine einzelne Datei um</translation>
    </message>
    <message id="32779">
        <source>Set the selector using the selected files</source>
        <translation>Setzt den Selektor anhand der ausgewählten Dateien</translation>
    </message>
    <message id="32780">
        <source>Bring up Add Files panel</source>
        <translation>Öffnet das Fenster „Dateien hinzufügen“</translation>
    </message>
    <message id="32781">
        <source>Bring up Add Folders panel</source>
        <translation>Öffnet das Fenster „Ordner hinzufügen“</translation>
    </message>
    <message id="32786">
        <source>Clear this box</source>
        <translation>Leert dieses Feld</translation>
    </message>
    <message id="32788">
        <source>Reset to default values</source>
        <translation>Setzt auf die Standardwerte zurück</translation>
    </message>
    <message id="32789">
        <source>Bring up the Options panel</source>
        <translation>Öffnet das Fenster „Optionen“</translation>
    </message>
    <message id="32792">
        <source>Undo the last rename operation</source>
        <translation>Macht die letzte Umbenennung rückgängig</translation>
    </message>
    <message id="32793">
        <source>Rename all the files in the list</source>
        <translation>Benennt alle Dateien der Liste um</translation>
    </message>
    <message id="32794">
        <source>Bring up the Stored Commands panel</source>
        <translation>Öffnet das Fenster „Gespeicherte Befehle“</translation>
    </message>
    <message id="32798">
        <source>Reset the current rename command</source>
        <translation>Setzt den aktuellen Umbenennungsbefehl zurück</translation>
    </message>
    <message id="32799">
        <source>Clear the files list</source>
        <translation>Leert die Dateiliste</translation>
    </message>
    <message id="32800">
        <source>Exclude files not matched by the selector</source>
        <translation>Schließt die Dateien aus, auf die der Selektor nicht passt</translation>
    </message>
    <message id="32801">
        <source>Rename the selected files</source>
        <translation>Benennt die ausgewählten Dateien um</translation>
    </message>
    <message id="32802">
        <source>Exclude all files that would not be changed by the current rename command</source>
        <translation>Schließt alle Dateien aus, die der aktuelle Umbenennungsbefehl nicht ändern würde</translation>
    </message>
    <message id="32803">
        <source>Select all files in the list</source>
        <translation>Wählt alle Dateien der Liste aus</translation>
    </message>
    <message id="32805">
        <source>Set the selector using all the files in the list</source>
        <translation>Setzt den Selektor anhand aller Dateien der Liste</translation>
    </message>
    <message id="32806">
        <source>Copy the current rename command to the clipboard as text</source>
        <translation>Kopiert den aktuellen Umbenennungsbefehl als Text in die Zwischenablage</translation>
    </message>
    <message id="32807">
        <source>Paste the command on the clipboard to replace the current rename command</source>
        <translation>Ersetzt den aktuellen Umbenennungsbefehl durch den Befehl in der Zwischenablage</translation>
    </message>
    <message id="32808">
        <source>Add the current rename command to the stored commands</source>
        <translation>Speichert den aktuellen Umbenennungsbefehl bei den gespeicherten Befehlen</translation>
    </message>
    <message id="32811">
        <source>Excludes files matched by the selector</source>
        <translation>Schließt die Dateien aus, auf die der Selektor passt</translation>
    </message>
    <message id="32813">
        <source>Show the renames of the history and undo one of them</source>
        <translation>Zeigt die Umbenennungen des Verlaufs und macht eine davon rückgängig</translation>
    </message>
    <message id="57345">
        <source>For Help, press F1</source>
        <translation>Drücken Sie F1, um Hilfe zu erhalten.</translation>
    </message>
    <message id="57616">
        <source>Select this folder</source>
        <translation>Diesen Ordner auswählen</translation>
    </message>
    <message id="57634">
        <source>Copy the selected text and put it on the Clipboard
Copy</source>
        <translation>Kopiert den markierten Text in die Zwischenablage
Kopieren</translation>
    </message>
    <message id="57635">
        <source>Cut the selected text and put it on the Clipboard
Cut</source>
        <translation>Schneidet den markierten Text aus und legt ihn in die Zwischenablage
Ausschneiden</translation>
    </message>
    <message id="57637">
        <source>Insert Clipboard contents
Paste</source>
        <translation>Fügt den Inhalt der Zwischenablage ein
Einfügen</translation>
    </message>
    <message id="57664">
        <source>Display program information, version number and copyright
About</source>
        <translation>Zeigt Programminformationen, Versionsnummer und Copyright an
Info</translation>
    </message>
    <message id="57665">
        <source>Quit the application
Exit</source>
        <translation>Beendet das Programm
Beenden</translation>
    </message>
    <message id="57667">
        <source>List help topics
Help Topics</source>
        <translation>Listet die Hilfethemen auf
Hilfethemen</translation>
    </message>
    <message id="57669">
        <source>Display help for clicked on buttons, menus and windows</source>
        <translation>Zeigt Hilfe zu angeklickten Schaltflächen, Menüs und Fenstern an</translation>
    </message>
    <message id="57680">
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Wechselt zum nächsten Fensterbereich
Nächster Bereich</translation>
    </message>
    <message id="57681">
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Wechselt zurück zum vorherigen Fensterbereich
Vorheriger Bereich</translation>
    </message>
</context>
</TS>
