<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ConfirmOverwrite</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>FileReplacement</name>
    <message>
        <source>Cannot write file</source>
        <translation>Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>Datei kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <extracomment>what failed, the file&apos;s name and why</extracomment>
        <translation>%1 „%2“: %3</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
</context>
<context>
    <name>FrontierExplanation</name>
    <message>
        <source>If it is the destination, stop: the route goes back from it, each cell to the one it was reached from.</source>
        <translation>Ist es das Ziel, anhalten: Die Route führt von ihm zurück, von jedem Feld zu dem, von dem aus es erreicht wurde.</translation>
    </message>
    <message>
        <source>Try its moves in the order left, up, right, down:</source>
        <translation>Seine Richtungen in der Reihenfolge links, oben, rechts, unten versuchen:</translation>
    </message>
    <message numerus="yes">
        <source>The route has %1 moves, back from the destination through the cells each was reached from.</source>
        <translation>
            <numerusform>Die Route ist %1 Schritt lang; sie ergibt sich vom Ziel aus rückwärts, jeweils über das Feld, von dem aus ein Feld erreicht wurde.</numerusform>
            <numerusform>Die Route ist %1 Schritte lang; sie ergibt sich vom Ziel aus rückwärts, jeweils über das Feld, von dem aus ein Feld erreicht wurde.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 steps</source>
        <translation>
            <numerusform>%1 Schritt</numerusform>
            <numerusform>%1 Schritte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a waiting cell and its steps from the start (&quot;4,3: 6 steps&quot;)</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 to go</source>
        <translation>%1: noch %2</translation>
    </message>
    <message>
        <source>%1: %2 + %3 = %4</source>
        <translation>%1: %2 + %3 = %4</translation>
    </message>
    <message>
        <source>Put the start on the queue.</source>
        <translation>Den Start in die Warteschlange stellen.</translation>
    </message>
    <message>
        <source>If the queue is empty, stop: there is no route.</source>
        <translation>Ist die Warteschlange leer, anhalten: Es gibt keine Route.</translation>
    </message>
    <message>
        <source>Take the cell that has waited longest off the queue.</source>
        <translation>Das Feld, das am längsten gewartet hat, aus der Warteschlange nehmen.</translation>
    </message>
    <message>
        <source>skip a cell that is a wall, outside the searched area, or reached before;</source>
        <translation>ein Feld überspringen, das eine Wand ist, außerhalb des Suchbereichs liegt oder schon erreicht wurde;</translation>
    </message>
    <message>
        <source>put any other on the queue, reached from this cell. Then go to 2.</source>
        <translation>jedes andere, als von diesem Feld aus erreicht, in die Warteschlange stellen. Dann weiter bei 2.</translation>
    </message>
    <message>
        <source>Put the start %1 on the queue; the destination is %2.</source>
        <translation>Der Start %1 kommt in die Warteschlange; das Ziel ist %2.</translation>
    </message>
    <message>
        <source>%1 joins the queue, reached from %2: %3 from the start.</source>
        <translation>%1 kommt in die Warteschlange, erreicht von %2 aus: %3 vom Start.</translation>
    </message>
    <message>
        <source>Took %1 off the queue: it has waited longest.</source>
        <translation>%1 aus der Warteschlange genommen: Es hat am längsten gewartet.</translation>
    </message>
    <message>
        <source>Took %1 off the queue: it is the destination.</source>
        <translation>%1 aus der Warteschlange genommen: Es ist das Ziel.</translation>
    </message>
    <message>
        <source>The queue is empty: there is no route to the destination.</source>
        <translation>Die Warteschlange ist leer: Es gibt keine Route zum Ziel.</translation>
    </message>
    <message>
        <source>Put the start on the list, which keeps first the cells nearest the destination in a straight line.</source>
        <translation>Den Start in die Liste setzen; vorn in ihr stehen die Felder, die in Luftlinie dem Ziel am nächsten sind.</translation>
    </message>
    <message>
        <source>If the list is empty, stop: there is no route.</source>
        <translation>Ist die Liste leer, anhalten: Es gibt keine Route.</translation>
    </message>
    <message>
        <source>put any other on the list, reached from this cell. Then go to 2.</source>
        <translation>jedes andere, als von diesem Feld aus erreicht, in die Liste setzen. Dann weiter bei 2.</translation>
    </message>
    <message>
        <source>Put the start %1 on the list; the destination is %2.</source>
        <translation>Der Start %1 kommt in die Liste; das Ziel ist %2.</translation>
    </message>
    <message>
        <source>%1 joins the list, reached from %2: %4 from the destination in a straight line.</source>
        <translation>%1 kommt in die Liste, erreicht von %2 aus: %4 in Luftlinie vom Ziel.</translation>
    </message>
    <message>
        <source>Took %1 off the list: nearest the destination, %4 in a straight line.</source>
        <translation>%1 aus der Liste genommen: dem Ziel am nächsten, %4 in Luftlinie.</translation>
    </message>
    <message>
        <source>Took %1 off the list: it is the destination.</source>
        <translation>%1 aus der Liste genommen: Es ist das Ziel.</translation>
    </message>
    <message>
        <source>The list is empty: there is no route to the destination.</source>
        <translation>Die Liste ist leer: Es gibt keine Route zum Ziel.</translation>
    </message>
    <message>
        <source>Put the start on the list, which keeps first the cells with the fewest steps from the start plus the Manhattan distance to the destination.</source>
        <translation>Den Start in die Liste setzen; sie führt die Felder zuerst, bei denen die Schritte vom Start plus die Manhattan-Distanz zum Ziel am kleinsten sind.</translation>
    </message>
    <message>
        <source>skip a cell that is a wall, outside the searched area, taken off the list before, or waiting with as few steps;</source>
        <translation>ein Feld überspringen, das eine Wand ist, außerhalb des Suchbereichs liegt, schon aus der Liste genommen wurde oder mit ebenso wenigen Schritten wartet;</translation>
    </message>
    <message>
        <source>put any other on the list with its steps and that sum, reached from this cell. Then go to 2.</source>
        <translation>jedes andere mit seinen Schritten und dieser Summe in die Liste setzen, erreicht von diesem Feld aus. Dann weiter bei 2.</translation>
    </message>
    <message>
        <source>%1 joins the list, reached from %2: %3 so far + %4 to go = %5.</source>
        <translation>%1 kommt in die Liste, erreicht von %2 aus: %3 bisher + noch %4 = %5.</translation>
    </message>
    <message>
        <source>Took %1 off the list: the lowest sum, %3 so far + %4 to go = %5.</source>
        <translation>%1 aus der Liste genommen: die kleinste Summe, %3 bisher + noch %4 = %5.</translation>
    </message>
    <message>
        <source>%1 joins the list again with fewer steps, reached now from %2: %3 so far + %4 to go = %5, in place of %6.</source>
        <translation>%1 kommt erneut in die Liste, mit weniger Schritten, jetzt erreicht von %2 aus: %3 bisher + noch %4 = %5 statt %6.</translation>
    </message>
    <message>
        <source>%1 had the same sum, %3; %2 joined the list first.</source>
        <translation>%1 hatte dieselbe Summe, %3; %2 kam zuerst in die Liste.</translation>
    </message>
    <message>
        <source>Take the first cell off the list; of cells equally near, the one that joined the list first.</source>
        <translation>Das erste Feld aus der Liste nehmen; bei gleich nahen Feldern das zuerst eingefügte.</translation>
    </message>
    <message>
        <source>Took %1 off the list: nearest the destination, %4 in a straight line, and %6 is as near; %1 joined the list first.</source>
        <extracomment>%6 the one other cell as near</extracomment>
        <translation>%1 aus der Liste genommen: am nächsten am Ziel, %4 in Luftlinie, und %6 ist ebenso nah; %1 kam zuerst in die Liste.</translation>
    </message>
    <message>
        <source>Took %1 off the list: nearest the destination, %4 in a straight line, and %6 are as near; %1 joined the list first.</source>
        <extracomment>%6 the other cells as near (&quot;4,3 and 3,4&quot;)</extracomment>
        <translation>%1 aus der Liste genommen: am nächsten am Ziel, %4 in Luftlinie, und %6 sind ebenso nah; %1 kam zuerst in die Liste.</translation>
    </message>
    <message>
        <source>Take the first cell off the list; of cells with equal sums, the one that joined the list first.</source>
        <translation>Das erste Feld aus der Liste nehmen; bei gleicher Summe das, das zuerst in die Liste kam.</translation>
    </message>
    <message>
        <source>Took %1 off the list: the lowest sum, %3 so far + %4 to go = %5; %6 has %5 too; %1 joined the list first.</source>
        <extracomment>%6 the one other cell with the same sum %5</extracomment>
        <translation>%1 aus der Liste genommen: die kleinste Summe, %3 bisher + noch %4 = %5; %6 hat ebenfalls %5; %1 kam zuerst in die Liste.</translation>
    </message>
    <message>
        <source>Took %1 off the list: the lowest sum, %3 so far + %4 to go = %5; %6 have %5 too; %1 joined the list first.</source>
        <extracomment>%6 the other cells with the same sum %5 (&quot;4,3 and 3,4&quot;)</extracomment>
        <translation>%1 aus der Liste genommen: die kleinste Summe, %3 bisher + noch %4 = %5; %6 haben ebenfalls %5; %1 kam zuerst in die Liste.</translation>
    </message>
    <message>
        <source>Took %1 off the queue: the only cell on it.</source>
        <translation>%1 aus der Warteschlange genommen: Es ist das einzige Feld darin.</translation>
    </message>
    <message>
        <source>Took %1 off the list: the only cell on it, %4 from the destination in a straight line.</source>
        <translation>%1 aus der Liste genommen: Es ist das einzige Feld darin, %4 in Luftlinie vom Ziel.</translation>
    </message>
    <message>
        <source>Took %1 off the list: the only cell on it, %3 so far + %4 to go = %5.</source>
        <translation>%1 aus der Liste genommen: Es ist das einzige Feld darin, %3 bisher + noch %4 = %5.</translation>
    </message>
    <message>
        <source>%1 joins the list again at a lower cost, reached now from %2: cost %3 so far + %4 to go = %5, in place of %6.</source>
        <translation>%1 kommt erneut in die Liste, mit geringeren Kosten, jetzt erreicht von %2 aus: Kosten %3 bisher + noch %4 = %5 statt %6.</translation>
    </message>
    <message>
        <source>%1 had the same cost, %3; %2 joined the list first.</source>
        <translation>%1 hatte dieselben Kosten, %3; %2 kam zuerst in die Liste.</translation>
    </message>
    <message>
        <source>Its cost is %1.</source>
        <translation>Die Route kostet %1.</translation>
    </message>
    <message>
        <source>%1: cost %2</source>
        <extracomment>a waiting cell and its cost from the start (&quot;4,3: cost 7&quot;)</extracomment>
        <translation>%1: Kosten %2</translation>
    </message>
    <message>
        <source>Put the start on the queue; the queue counts moves and ignores what the ground costs.</source>
        <translation>Den Start in die Warteschlange stellen; die Warteschlange zählt Schritte und übergeht die Kosten der Felder.</translation>
    </message>
    <message>
        <source>Put the start on the list, which keeps first the cells nearest the destination in a straight line and ignores what the ground costs.</source>
        <translation>Den Start in die Liste setzen; vorn in ihr stehen die Felder, die in Luftlinie dem Ziel am nächsten sind, und die Kosten der Felder übergeht sie.</translation>
    </message>
    <message>
        <source>Put the start on the list, which keeps first the cells with the lowest cost from the start plus the Manhattan distance to the destination times the cheapest step&apos;s cost, never more than the cost left, so the route found is a cheapest one.</source>
        <translation>Den Start in die Liste setzen; sie führt die Felder zuerst, bei denen die Kosten vom Start plus die Manhattan-Distanz zum Ziel mal die Kosten des billigsten Schritts am kleinsten sind; das ist nie mehr als die restlichen Kosten, darum ist die gefundene Route eine billigste.</translation>
    </message>
    <message>
        <source>skip a cell that is a wall, outside the searched area, taken off the list before, or waiting at as low a cost;</source>
        <translation>ein Feld überspringen, das eine Wand ist, außerhalb des Suchbereichs liegt, schon aus der Liste genommen wurde oder mit ebenso geringen Kosten wartet;</translation>
    </message>
    <message>
        <source>%1 joins the list, reached from %2: cost %3 so far + %4 to go = %5.</source>
        <translation>%1 kommt in die Liste, erreicht von %2 aus: Kosten %3 bisher + noch %4 = %5.</translation>
    </message>
    <message>
        <source>Took %1 off the list: the lowest sum, cost %3 so far + %4 to go = %5.</source>
        <translation>%1 aus der Liste genommen: die kleinste Summe, Kosten %3 bisher + noch %4 = %5.</translation>
    </message>
    <message>
        <source>Took %1 off the list: the lowest sum, cost %3 so far + %4 to go = %5; %6 has %5 too; %1 joined the list first.</source>
        <extracomment>%6 the one other cell with the same sum %5</extracomment>
        <translation>%1 aus der Liste genommen: die kleinste Summe, Kosten %3 bisher + noch %4 = %5; %6 hat ebenfalls %5; %1 kam zuerst in die Liste.</translation>
    </message>
    <message>
        <source>Took %1 off the list: the lowest sum, cost %3 so far + %4 to go = %5; %6 have %5 too; %1 joined the list first.</source>
        <extracomment>%6 the other cells with the same sum %5 (&quot;4,3 and 3,4&quot;)</extracomment>
        <translation>%1 aus der Liste genommen: die kleinste Summe, Kosten %3 bisher + noch %4 = %5; %6 haben ebenfalls %5; %1 kam zuerst in die Liste.</translation>
    </message>
    <message>
        <source>Took %1 off the list: the only cell on it, cost %3 so far + %4 to go = %5.</source>
        <translation>%1 aus der Liste genommen: Es ist das einzige Feld darin, Kosten %3 bisher + noch %4 = %5.</translation>
    </message>
    <message>
        <source>Put the start on the list, which keeps first the cells with the lowest cost from the start, each step costing what the cell it enters costs.</source>
        <translation>Den Start in die Liste setzen; sie führt die Felder mit den geringsten Kosten vom Start zuerst, wobei jeder Schritt kostet, was das Feld kostet, das er betritt.</translation>
    </message>
    <message>
        <source>Take the first cell off the list; of cells with equal costs, the one that joined the list first.</source>
        <translation>Das erste Feld aus der Liste nehmen; bei gleichen Kosten das, das zuerst in die Liste kam.</translation>
    </message>
    <message>
        <source>%1 joins the list, reached from %2: cost %3 from the start.</source>
        <translation>%1 kommt in die Liste, erreicht von %2 aus: Kosten %3 vom Start.</translation>
    </message>
    <message>
        <source>Took %1 off the list: the lowest cost from the start, %3.</source>
        <translation>%1 aus der Liste genommen: die geringsten Kosten vom Start, %3.</translation>
    </message>
    <message>
        <source>Took %1 off the list: the lowest cost from the start, %3; %6 has %3 too; %1 joined the list first.</source>
        <extracomment>%6 the one other cell with the same cost %3</extracomment>
        <translation>%1 aus der Liste genommen: die geringsten Kosten vom Start, %3; %6 hat ebenfalls %3; %1 kam zuerst in die Liste.</translation>
    </message>
    <message>
        <source>Took %1 off the list: the lowest cost from the start, %3; %6 have %3 too; %1 joined the list first.</source>
        <extracomment>%6 the other cells with the same cost %3 (&quot;4,3 and 3,4&quot;)</extracomment>
        <translation>%1 aus der Liste genommen: die geringsten Kosten vom Start, %3; %6 haben ebenfalls %3; %1 kam zuerst in die Liste.</translation>
    </message>
    <message>
        <source>Took %1 off the list: the only cell on it, cost %3 from the start.</source>
        <translation>%1 aus der Liste genommen: Es ist das einzige Feld darin, Kosten %3 vom Start.</translation>
    </message>
    <message>
        <source>put any other on the list with its cost so far (what entering it costs added) and that sum, reached from this cell. Then go to 2.</source>
        <translation>jedes andere mit seinen bisherigen Kosten (die Kosten, es zu betreten, hinzugezählt) und dieser Summe in die Liste setzen, erreicht von diesem Feld aus. Dann weiter bei 2.</translation>
    </message>
    <message>
        <source>put any other on the list with its cost so far (what entering it costs added), reached from this cell. Then go to 2.</source>
        <translation>jedes andere mit seinen bisherigen Kosten (die Kosten, es zu betreten, hinzugezählt) in die Liste setzen, erreicht von diesem Feld aus. Dann weiter bei 2.</translation>
    </message>
</context>
<context>
    <name>GenerateMazeDialog</name>
    <message>
        <source>Generate maze</source>
        <translation>Labyrinth erzeugen</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>The width in cells, from 1 to 4000</source>
        <translation>Die Breite in Feldern, von 1 bis 4000</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>The height in cells, from 1 to 4000</source>
        <translation>Die Höhe in Feldern, von 1 bis 4000</translation>
    </message>
    <message>
        <source>Loops</source>
        <translation>Schleifen</translation>
    </message>
    <message>
        <source>The share of the walls left between rooms that are opened, which makes loops</source>
        <translation>Der Anteil der verbliebenen Wände zwischen Räumen, die geöffnet werden; so entstehen Schleifen</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Open spaces</source>
        <translation>Freie Flächen</translation>
    </message>
    <message>
        <source>The share of the corners where four rooms meet that are opened into spaces three cells wide</source>
        <translation>Der Anteil der Ecken, an denen vier Räume zusammentreffen, die zu drei Felder breiten Flächen geöffnet werden</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>A whole number from 0 to 18446744073709551615: the same seed, size and shares make the same maze</source>
        <translation>Eine ganze Zahl von 0 bis 18446744073709551615 (Zufallsstartwert): Gleicher Seed, gleiche Größe und gleiche Anteile ergeben dasselbe Labyrinth</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>A new short seed, chosen at random</source>
        <translation>Ein neuer kurzer Seed, zufällig gewählt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>KeyboardCursor</name>
    <message>
        <source>Maze</source>
        <translation>Labyrinth</translation>
    </message>
    <message>
        <source>The maze, cell by cell. The arrow keys move the cell cursor. In the map editor Space turns the cell into a wall or back, and Shift with an arrow paints. While choosing, Enter picks the start or the destination.</source>
        <translation>Das Labyrinth, Feld für Feld. Die Pfeiltasten bewegen den Feldzeiger. Im Labyrinth-Editor macht die Leertaste das Feld zur Wand oder wieder zum Weg, und Umschalt mit einem Pfeil malt. Bei der Wahl von Start und Ziel wählt die Eingabetaste das Feld.</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>on the route</source>
        <translation>auf der Route</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>pathway</source>
        <translation>Weg</translation>
    </message>
    <message>
        <source>column %1, row %2, %3</source>
        <translation>Spalte %1, Zeile %2, %3</translation>
    </message>
    <message>
        <source>sand, a step onto it costs %1</source>
        <translation>Sand, ein Schritt darauf kostet %1</translation>
    </message>
    <message>
        <source>mud, a step onto it costs %1</source>
        <translation>Matsch, ein Schritt darauf kostet %1</translation>
    </message>
    <message>
        <source>water, a step onto it costs %1</source>
        <translation>Wasser, ein Schritt darauf kostet %1</translation>
    </message>
</context>
<context>
    <name>LessonDetailsDialog</name>
    <message>
        <source>Save lesson</source>
        <translation>Lektion speichern</translation>
    </message>
    <message>
        <source>The lesson keeps the maze, the last start and destination, the search method and its settings, the speeds and the views in use. Students who open it start where it starts.</source>
        <translation>Die Lektion enthält das Labyrinth, den letzten Start und das letzte Ziel, die Suchmethode und ihre Einstellungen, die Geschwindigkeiten und die eingeschalteten Ansichten. Wer sie öffnet, beginnt dort, wo sie beginnt.</translation>
    </message>
    <message>
        <source>What the student is to do (optional)</source>
        <translation>Was die Schülerin oder der Schüler tun soll (freiwillig)</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Instructions:</source>
        <translation>&amp;Anleitung:</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>The lesson&apos;s &quot;%1&quot; is not text.</source>
        <translation>In der Lektion ist „%1“ kein Text.</translation>
    </message>
    <message>
        <source>The lesson&apos;s &quot;%1&quot; is not true or false.</source>
        <translation>In der Lektion ist „%1“ weder true noch false.</translation>
    </message>
    <message>
        <source>The lesson&apos;s &quot;%1&quot; is not an object.</source>
        <translation>In der Lektion ist „%1“ kein Objekt.</translation>
    </message>
    <message>
        <source>The lesson&apos;s &quot;%1&quot; is not a cell [x, y] of two whole numbers of at least 0.</source>
        <translation>In der Lektion ist „%1“ kein Feld [x, y] aus zwei ganzen Zahlen ab 0.</translation>
    </message>
    <message>
        <source>The lesson&apos;s &quot;%1&quot; is not a whole number from %2 to %3.</source>
        <translation>In der Lektion ist „%1“ keine ganze Zahl von %2 bis %3.</translation>
    </message>
    <message>
        <source>The lesson&apos;s &quot;%1&quot; is longer than %2 characters.</source>
        <translation>In der Lektion ist „%1“ länger als %2 Zeichen.</translation>
    </message>
    <message>
        <source>The lesson&apos;s &quot;generator&quot; has no &quot;seed&quot; of a whole number from 0 to %1.</source>
        <translation>Im „generator“ der Lektion fehlt ein „seed“, eine ganze Zahl von 0 bis %1.</translation>
    </message>
    <message>
        <source>The lesson&apos;s &quot;generator&quot; asks for %1 x %2 cells, more than a maze may hold.</source>
        <translation>Der „generator“ der Lektion verlangt %1 x %2 Felder, mehr als ein Labyrinth haben darf.</translation>
    </message>
    <message>
        <source>The lesson&apos;s &quot;views&quot; is not a list of the views to show (%1).</source>
        <translation>In der Lektion ist „views“ keine Liste der anzuzeigenden Ansichten (%1).</translation>
    </message>
    <message>
        <source>The lesson&apos;s &quot;views&quot; names %1, which is no view; the views are %2.</source>
        <translation>Die „views“ der Lektion nennen %1, das ist keine Ansicht; die Ansichten sind %2.</translation>
    </message>
    <message>
        <source>The lesson has %1 bytes, more than a lesson may hold (%2 bytes).</source>
        <translation>Die Lektion hat %1 Bytes, mehr als eine Lektion haben darf (%2 Bytes).</translation>
    </message>
    <message>
        <source>The file is not a lesson: its JSON text is broken at byte %1 (%2).</source>
        <translation>Die Datei ist keine Lektion: Ihr JSON-Text ist bei Byte %1 fehlerhaft (%2).</translation>
    </message>
    <message>
        <source>The file is not a lesson: its JSON text is not an object.</source>
        <translation>Die Datei ist keine Lektion: Ihr JSON-Text ist kein Objekt.</translation>
    </message>
    <message>
        <source>The file is not a Vantrell lesson: its &quot;format&quot; is not &quot;%1&quot;.</source>
        <translation>Die Datei ist keine Vantrell-Lektion: Ihr „format“ ist nicht „%1“.</translation>
    </message>
    <message>
        <source>The lesson&apos;s &quot;version&quot; is not a whole number of at least 1.</source>
        <translation>Die „version“ der Lektion ist keine ganze Zahl ab 1.</translation>
    </message>
    <message>
        <source>The lesson is of version %1; this program reads lessons up to version %2. A newer Vantrell opens it.</source>
        <translation>Die Lektion hat die Version %1; dieses Programm liest Lektionen bis Version %2. Ein neueres Vantrell öffnet sie.</translation>
    </message>
    <message>
        <source>The lesson holds no maze: it has no &quot;maze&quot;.</source>
        <translation>Die Lektion enthält kein Labyrinth: Ihr fehlt „maze“.</translation>
    </message>
    <message>
        <source>The lesson has a &quot;start&quot; without a &quot;destination&quot;, or the other way round: give both or neither.</source>
        <translation>Die Lektion hat einen „start“ ohne „destination“ oder umgekehrt: Geben Sie beide an oder keines.</translation>
    </message>
    <message>
        <source>The lesson&apos;s start (%1,%2) lies outside the part of its maze the search covers (columns 0 to %3, rows 0 to %4).</source>
        <translation>Der Start der Lektion (%1,%2) liegt außerhalb des Teils ihres Labyrinths, den die Suche abdeckt (Spalten 0 bis %3, Zeilen 0 bis %4).</translation>
    </message>
    <message>
        <source>The lesson&apos;s destination (%1,%2) lies outside the part of its maze the search covers (columns 0 to %3, rows 0 to %4).</source>
        <translation>Das Ziel der Lektion (%1,%2) liegt außerhalb des Teils ihres Labyrinths, den die Suche abdeckt (Spalten 0 bis %3, Zeilen 0 bis %4).</translation>
    </message>
    <message>
        <source>The lesson&apos;s start (%1,%2) is not a pathway cell of its maze.</source>
        <translation>Der Start der Lektion (%1,%2) ist kein Wegfeld ihres Labyrinths.</translation>
    </message>
    <message>
        <source>The lesson&apos;s destination (%1,%2) is not a pathway cell of its maze.</source>
        <translation>Das Ziel der Lektion (%1,%2) ist kein Wegfeld ihres Labyrinths.</translation>
    </message>
    <message>
        <source>a control character in a string, not written as an escape</source>
        <translation>ein Steuerzeichen in einer Zeichenkette, das nicht als Escape-Folge geschrieben ist</translation>
    </message>
    <message>
        <source>a backslash followed by no escape JSON has</source>
        <translation>ein umgekehrter Schrägstrich, auf den keine Escape-Folge von JSON folgt</translation>
    </message>
    <message>
        <source>half of a surrogate pair without its other half</source>
        <translation>eine Hälfte eines Surrogatpaars ohne die andere Hälfte</translation>
    </message>
    <message>
        <source>bytes that are not UTF-8</source>
        <translation>Bytes, die kein UTF-8 sind</translation>
    </message>
    <message>
        <source>a number not written as JSON writes one</source>
        <translation>eine Zahl, die nicht so geschrieben ist, wie JSON Zahlen schreibt</translation>
    </message>
    <message>
        <source>a character JSON does not allow there</source>
        <translation>ein Zeichen, das JSON an dieser Stelle nicht erlaubt</translation>
    </message>
    <message>
        <source>The lesson&apos;s &quot;terrain&quot; is not a list of rows, each a string of one digit per cell.</source>
        <translation>In der Lektion ist „terrain“ keine Liste von Zeilen, jede eine Zeichenkette mit einer Ziffer je Feld.</translation>
    </message>
    <message>
        <source>The lesson&apos;s &quot;terrain&quot; has %1 at cell %2,%3, which is no ground&apos;s cost (1 grass, 2 sand, 3 mud, 5 water).</source>
        <translation>In der Lektion hat „terrain“ im Feld %2,%3 %1; das sind nicht die Kosten eines Bodens (1 Gras, 2 Sand, 3 Schlamm, 5 Wasser).</translation>
    </message>
    <message>
        <source>The lesson&apos;s &quot;method&quot; is none of &quot;dfs&quot;, &quot;bfs&quot;, &quot;greedy&quot;, &quot;astar&quot; and &quot;ucs&quot;.</source>
        <translation>Die „method“ der Lektion ist keine von „dfs“, „bfs“, „greedy“, „astar“ und „ucs“.</translation>
    </message>
    <message>
        <source>The lesson&apos;s &quot;terrain&quot; has %1 rows; its maze has %2.</source>
        <translation>In der Lektion hat „terrain“ %1 Zeilen, ihr Labyrinth %2.</translation>
    </message>
    <message>
        <source>Row %1 of the lesson&apos;s &quot;terrain&quot; has %2 cells; its maze has %3 columns.</source>
        <translation>Zeile %1 von „terrain“ der Lektion hat %2 Felder, ihr Labyrinth %3 Spalten.</translation>
    </message>
</context>
<context>
    <name>LessonFiles</name>
    <message>
        <source>The lesson %1 cannot be opened: %2</source>
        <translation>Die Lektion %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>it has %1 bytes, more than a lesson may hold (%2 bytes).</source>
        <translation>Sie hat %1 Bytes, mehr als eine Lektion haben darf (%2 Bytes).</translation>
    </message>
    <message>
        <source>its terrain does not fit its maze: %1.</source>
        <translation>Ihr Gelände passt nicht zu ihrem Labyrinth: %1.</translation>
    </message>
    <message>
        <source>there is not enough memory for its terrain.</source>
        <translation>Für ihr Gelände reicht der Speicher nicht.</translation>
    </message>
</context>
<context>
    <name>MazeEditor</name>
    <message>
        <source>generated, seed %1</source>
        <translation>erzeugt, Seed %1</translation>
    </message>
    <message>
        <source>There is not enough memory for a maze of %1 x %2 cells.</source>
        <translation>Für ein Labyrinth aus %1 x %2 Feldern reicht der Speicher nicht.</translation>
    </message>
    <message>
        <source>%1, edited</source>
        <translation>%1, bearbeitet</translation>
    </message>
    <message>
        <source>drawn</source>
        <translation>gezeichnet</translation>
    </message>
    <message>
        <source>&amp;Terrain</source>
        <translation>&amp;Gelände</translation>
    </message>
    <message>
        <source>&amp;Wall</source>
        <translation>&amp;Wand</translation>
    </message>
    <message>
        <source>&amp;Grass</source>
        <translation>G&amp;ras</translation>
    </message>
    <message>
        <source>&amp;Sand</source>
        <translation>&amp;Sand</translation>
    </message>
    <message>
        <source>&amp;Mud</source>
        <translation>&amp;Matsch</translation>
    </message>
    <message>
        <source>W&amp;ater</source>
        <translation>W&amp;asser</translation>
    </message>
</context>
<context>
    <name>MazeEdits</name>
    <message>
        <source>There is not enough memory to take this step; the maze stays as it is.</source>
        <translation>Für diesen Schritt reicht der Speicher nicht; das Labyrinth bleibt, wie es ist.</translation>
    </message>
</context>
<context>
    <name>MazeFiles</name>
    <message>
        <source>Maze TXT Files (*.txt)</source>
        <translation>Labyrinth-Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>The maze is saved without its terrain: a maze file keeps only walls and pathways. The terrain is kept only in lessons (File → Save lesson…).</source>
        <translation>Das Labyrinth ist ohne sein Gelände gespeichert: Eine Labyrinthdatei enthält nur Wände und Wege. Das Gelände bleibt nur in Lektionen erhalten (Datei → Lektion speichern…).</translation>
    </message>
</context>
<context>
    <name>MazeText</name>
    <message>
        <source>Error: maze file is corrupted. Number of the rows does not match Y size of the maze.</source>
        <translation>Fehler: Die Labyrinthdatei ist beschädigt. Die Zahl der Zeilen passt nicht zur Höhe des Labyrinths.</translation>
    </message>
    <message>
        <source>Error reading MAZE file.</source>
        <translation>Fehler beim Lesen der Labyrinthdatei.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>„%1“ ist keine gültige ganze Zahl.</translation>
    </message>
    <message>
        <source>the file has %1 bytes, more than any maze this program can hold would fill (%2 bytes).</source>
        <translation>Die Datei hat %1 Bytes, mehr als jedes Labyrinth füllen würde, das dieses Programm fassen kann (%2 Bytes).</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message numerus="yes">
        <source>%1 rows could not be read whole: lines %2.</source>
        <translation>
            <numerusform>%1 Zeile konnte nicht vollständig gelesen werden: Zeile %2.</numerusform>
            <numerusform>%1 Zeilen konnten nicht vollständig gelesen werden: Zeilen %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The maze file is empty.</source>
        <translation>Die Labyrinthdatei ist leer.</translation>
    </message>
    <message>
        <source>The maze is too large: %1 x %2 cells are more than this program can hold.</source>
        <translation>Das Labyrinth ist zu groß: %1 x %2 Felder sind mehr, als dieses Programm fassen kann.</translation>
    </message>
    <message>
        <source>There is not enough memory for a maze of %1 x %2 cells.</source>
        <translation>Für ein Labyrinth aus %1 x %2 Feldern reicht der Speicher nicht.</translation>
    </message>
    <message>
        <source>The maze file is %1 text. This program reads maze files as 8-bit text only; save it as plain text (ASCII or UTF-8) and open it again.</source>
        <translation>Die Labyrinthdatei ist %1-Text. Dieses Programm liest Labyrinthdateien nur als 8-Bit-Text; speichern Sie sie als reinen Text (ASCII oder UTF-8) und öffnen Sie sie erneut.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a maze file: it holds binary data at byte %2.</source>
        <translation>„%1“ ist keine Labyrinthdatei: Sie enthält bei Byte %2 Binärdaten.</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Cannot write file</source>
        <translation>Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>JPEG pictures (*.jpg *.jpeg)</source>
        <translation>JPEG-Bilder (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP pictures (*.bmp)</source>
        <translation>BMP-Bilder (*.bmp)</translation>
    </message>
    <message>
        <source>a picture is written as PNG (.png), JPEG (.jpg) or another picture type, named by its extension.</source>
        <translation>Ein Bild wird als PNG (.png), JPEG (.jpg) oder in einem anderen Bildformat geschrieben, das die Dateiendung angibt.</translation>
    </message>
</context>
<context>
    <name>PictureZoom</name>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom o&amp;ut</source>
        <translation>Verk&amp;leinern</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
</context>
<context>
    <name>RaceController</name>
    <message>
        <source>The maze has changed since this race: choose View → Race the methods to race on it as it is now.</source>
        <translation>Das Labyrinth wurde seit diesem Wettlauf geändert. Wählen Sie Ansicht → Wettlauf der Methoden, um auf dem Labyrinth, wie es jetzt ist, neu zu starten.</translation>
    </message>
    <message>
        <source>The start or the destination has changed since this race: choose View → Race the methods to race between them.</source>
        <translation>Start oder Ziel wurden seit diesem Wettlauf geändert. Wählen Sie Ansicht → Wettlauf der Methoden für einen Wettlauf zwischen ihnen.</translation>
    </message>
</context>
<context>
    <name>RaceWindow</name>
    <message>
        <source>Race the methods</source>
        <translation>Wettlauf der Methoden</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>Schri&amp;tt</translation>
    </message>
    <message>
        <source>Step &amp;back</source>
        <translation>Schritt &amp;zurück</translation>
    </message>
    <message>
        <source>S&amp;kip to the end</source>
        <translation>Bis zum &amp;Ende springen</translation>
    </message>
    <message>
        <source>%1
Distance ordering: %2, loop elimination: %3</source>
        <translation>%1
Sortierung nach Abstand: %2, Schleifenkürzung: %3</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>First to the destination, at step %1.</source>
        <translation>Als Erste am Ziel, bei Schritt %1.</translation>
    </message>
    <message>
        <source>First to the destination, at step %1, tied with %2.</source>
        <translation>Als Erste am Ziel, bei Schritt %1, gleichauf mit %2.</translation>
    </message>
    <message>
        <source>Reached the destination at step %1.</source>
        <translation>Ziel bei Schritt %1 erreicht.</translation>
    </message>
    <message>
        <source>No route: it searched every cell it could reach and ended at step %1.</source>
        <translation>Keine Route: Die Suche hat jedes erreichbare Feld durchsucht und endete bei Schritt %1.</translation>
    </message>
    <message numerus="yes">
        <source>Its route, in red: %1 moves.</source>
        <translation>
            <numerusform>Die Route (rot): %1 Schritt.</numerusform>
            <numerusform>Die Route (rot): %1 Schritte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Done at step %1; it waits for the others.</source>
        <translation>Fertig bei Schritt %1; sie wartet auf die anderen.</translation>
    </message>
    <message>
        <source>Race step %1 of %2: every method has finished.</source>
        <translation>Wettlaufschritt %1 von %2: Alle Methoden sind fertig.</translation>
    </message>
    <message>
        <source>Race step %1 of %2</source>
        <translation>Wettlaufschritt %1 von %2</translation>
    </message>
</context>
<context>
    <name>ReplayLegend</name>
    <message>
        <source>Steps: </source>
        <translation>Schritte: </translation>
    </message>
    <message>
        <source>on the path</source>
        <translation>auf dem Pfad</translation>
    </message>
    <message>
        <source>backed out of</source>
        <translation>Sackgasse</translation>
    </message>
    <message>
        <source>Entered: </source>
        <translation>Betreten: </translation>
    </message>
    <message>
        <source>Back: </source>
        <translation>Zurück: </translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>wartend</translation>
    </message>
    <message>
        <source>expanded</source>
        <translation>expandiert</translation>
    </message>
    <message>
        <source>Cost so far: </source>
        <translation>Bisherige Kosten: </translation>
    </message>
</context>
<context>
    <name>SearchExplanation</name>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>up</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>down</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>%1,%2</source>
        <extracomment>a cell: %1 its column, %2 its row. The one way every text, list and worksheet names a cell; lists join cells with &quot;, &quot;, so the pattern must not read as a decimal number.</extracomment>
        <translation>(%1|%2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>the last two items of a list</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>items of a list, clauses of a sentence</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>the detours of a pass of the loop elimination</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>two sentences one after the other</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 is on the path</source>
        <translation>%1 ist auf dem Pfad</translation>
    </message>
    <message>
        <source>%1 are on the path</source>
        <translation>%1 sind auf dem Pfad</translation>
    </message>
    <message>
        <source>%1 is a dead end</source>
        <translation>%1 ist eine Sackgasse</translation>
    </message>
    <message>
        <source>%1 are dead ends</source>
        <translation>%1 sind Sackgassen</translation>
    </message>
    <message>
        <source>%1 is a wall</source>
        <translation>%1 ist eine Wand</translation>
    </message>
    <message>
        <source>%1 are walls</source>
        <translation>%1 sind Wände</translation>
    </message>
    <message>
        <source>%1 is blocked by the value %2</source>
        <translation>%1 ist durch den Wert %2 gesperrt</translation>
    </message>
    <message>
        <source>%1 are blocked by the value %2</source>
        <translation>%1 sind durch den Wert %2 gesperrt</translation>
    </message>
    <message>
        <source>%1 is outside the searched area</source>
        <translation>%1 ist außerhalb des Suchbereichs</translation>
    </message>
    <message>
        <source>%1 are outside the searched area</source>
        <translation>%1 sind außerhalb des Suchbereichs</translation>
    </message>
    <message>
        <source>%1 is outside the maze</source>
        <translation>%1 ist außerhalb des Labyrinths</translation>
    </message>
    <message>
        <source>%1 are outside the maze</source>
        <translation>%1 sind außerhalb des Labyrinths</translation>
    </message>
    <message>
        <source>Started at %1; the destination is %2.</source>
        <translation>Start bei %1; das Ziel ist %2.</translation>
    </message>
    <message>
        <source>Started at %1, which is the destination: the route has no moves.</source>
        <translation>Start bei %1, und das ist das Ziel: Die Route hat keinen Schritt.</translation>
    </message>
    <message>
        <source>Entered %1 from %2: %3 is the move nearest the destination.</source>
        <translation>%1 von %2 aus betreten: %3 ist die Richtung, die am nächsten ans Ziel führt.</translation>
    </message>
    <message>
        <source>Entered %1 from %2: %3 is the nearest open move to the destination.</source>
        <translation>%1 von %2 aus betreten: %3 ist die offene Richtung, die am nächsten ans Ziel führt.</translation>
    </message>
    <message>
        <source>Entered %1 from %2: %3 is the next open move in order of distance to the destination.</source>
        <translation>%1 von %2 aus betreten: %3 ist die nächste offene Richtung nach dem Abstand zum Ziel.</translation>
    </message>
    <message>
        <source>Entered %1 from %2: %3 is the first open move in the order %4.</source>
        <translation>%1 von %2 aus betreten: %3 ist die erste offene Richtung in der Reihenfolge %4.</translation>
    </message>
    <message>
        <source>Entered %1 from %2: %3 is the next open move in the order %4.</source>
        <translation>%1 von %2 aus betreten: %3 ist die nächste offene Richtung in der Reihenfolge %4.</translation>
    </message>
    <message>
        <source>Entered %1 from %2, moving %3.</source>
        <translation>%1 von %2 aus betreten, Richtung %3.</translation>
    </message>
    <message>
        <source>Skipped: %1.</source>
        <translation>Übersprungen: %1.</translation>
    </message>
    <message numerus="yes">
        <source>This is the destination: the route has %1 moves.</source>
        <translation>
            <numerusform>Das ist das Ziel: Die Route ist %1 Schritt lang.</numerusform>
            <numerusform>Das ist das Ziel: Die Route ist %1 Schritte lang.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is a dead end: %2. Back to %3.</source>
        <translation>%1 ist eine Sackgasse: %2. Zurück zu %3.</translation>
    </message>
    <message>
        <source>%1 is a dead end. Back to %2.</source>
        <translation>%1 ist eine Sackgasse. Zurück zu %2.</translation>
    </message>
    <message>
        <source>The start %1 is a dead end: %2. There is no route to the destination.</source>
        <translation>Der Start %1 ist eine Sackgasse: %2. Keine Route zum Ziel.</translation>
    </message>
    <message>
        <source>The start %1 is a dead end. There is no route to the destination.</source>
        <translation>Der Start %1 ist eine Sackgasse. Keine Route zum Ziel.</translation>
    </message>
    <message>
        <source>Loop elimination finds no detour to cut out.</source>
        <translation>Die Schleifenkürzung findet keinen Umweg zum Herausschneiden.</translation>
    </message>
    <message numerus="yes">
        <source>Loop elimination, pass %1: %2 is next to %3, so the %4 cells between are cut out.</source>
        <translation>
            <numerusform>Schleifenkürzung, Durchgang %1: %2 liegt neben %3, also wird %4 Feld dazwischen herausgeschnitten.</numerusform>
            <numerusform>Schleifenkürzung, Durchgang %1: %2 liegt neben %3, also werden %4 Felder dazwischen herausgeschnitten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Loop elimination, pass %1: %2 detours are cut out, %3 cells in all: %4.</source>
        <translation>Schleifenkürzung, Durchgang %1: %2 Umwege werden herausgeschnitten, insgesamt %3 Felder: %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is next to %2 (%3 cells between)</source>
        <translation>
            <numerusform>%1 liegt neben %2 (%3 Feld dazwischen)</numerusform>
            <numerusform>%1 liegt neben %2 (%3 Felder dazwischen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Loop elimination, pass %1 cuts out nothing more: the route has %2 moves.</source>
        <translation>
            <numerusform>Schleifenkürzung, Durchgang %1 schneidet nichts mehr heraus: Die Route ist %2 Schritt lang.</numerusform>
            <numerusform>Schleifenkürzung, Durchgang %1 schneidet nichts mehr heraus: Die Route ist %2 Schritte lang.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>a numbered line of the method</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>    %1. %2</source>
        <extracomment>a numbered line of the method, inside the one above</extracomment>
        <translation>    %1. %2</translation>
    </message>
    <message>
        <source>Put the start on the path; it is the head.</source>
        <translation>Den Start auf den Pfad setzen; er ist die Spitze.</translation>
    </message>
    <message>
        <source>If the head is the destination, stop: the path is the route.</source>
        <translation>Ist die Spitze das Ziel, anhalten: Der Pfad ist die Route.</translation>
    </message>
    <message>
        <source>Try the head&apos;s next move in that order.</source>
        <translation>Die nächste Richtung der Spitze in dieser Reihenfolge versuchen.</translation>
    </message>
    <message>
        <source>Try the head&apos;s next move in the order left, up, right, down.</source>
        <translation>Die nächste Richtung der Spitze in der Reihenfolge links, oben, rechts, unten versuchen.</translation>
    </message>
    <message>
        <source>Skip it if its cell is a wall or outside the searched area.</source>
        <translation>Die Richtung überspringen, wenn ihr Feld eine Wand ist oder außerhalb des Suchbereichs liegt.</translation>
    </message>
    <message>
        <source>Skip it if its cell is on the path or a dead end.</source>
        <translation>Die Richtung überspringen, wenn ihr Feld auf dem Pfad liegt oder eine Sackgasse ist.</translation>
    </message>
    <message>
        <source>Otherwise enter its cell, which becomes the head, and go to %1.</source>
        <translation>Sonst ihr Feld betreten, das zur Spitze wird, und weiter bei %1.</translation>
    </message>
    <message>
        <source>When no move is left, the head is a dead end:</source>
        <translation>Bleibt keine Richtung übrig, ist die Spitze eine Sackgasse:</translation>
    </message>
    <message>
        <source>if the head is the start, stop: there is no route;</source>
        <translation>ist die Spitze der Start, anhalten: Es gibt keine Route;</translation>
    </message>
    <message>
        <source>otherwise back out of it to the cell before, and go to %1.</source>
        <translation>sonst von ihr zum Feld davor zurückgehen und weiter bei %1.</translation>
    </message>
    <message>
        <source>Loop elimination, one pass: wherever a later cell of the route is next to an earlier one, cut out the cells between.</source>
        <translation>Schleifenkürzung, ein Durchgang: Wo immer ein späteres Feld der Route neben einem früheren liegt, die Felder dazwischen herausschneiden.</translation>
    </message>
    <message>
        <source>Repeat the pass until it cuts out nothing.</source>
        <translation>Den Durchgang wiederholen, bis er nichts mehr herausschneidet.</translation>
    </message>
    <message>
        <source>%1: still to try</source>
        <translation>%1: noch zu versuchen</translation>
    </message>
    <message>
        <source>%1: taken</source>
        <translation>%1: genommen</translation>
    </message>
    <message>
        <source>%1: taken, a dead end</source>
        <translation>%1: genommen, eine Sackgasse</translation>
    </message>
    <message>
        <source>%1: on the path</source>
        <translation>%1: auf dem Pfad</translation>
    </message>
    <message>
        <source>%1: a dead end</source>
        <translation>%1: eine Sackgasse</translation>
    </message>
    <message>
        <source>%1: a wall</source>
        <translation>%1: eine Wand</translation>
    </message>
    <message>
        <source>%1: blocked by the value %2</source>
        <translation>%1: durch den Wert %2 gesperrt</translation>
    </message>
    <message>
        <source>%1: outside the searched area</source>
        <translation>%1: außerhalb des Suchbereichs</translation>
    </message>
    <message>
        <source>%1: outside the maze</source>
        <translation>%1: außerhalb des Labyrinths</translation>
    </message>
    <message>
        <source>Entered %1 from %2: %3 is the only open move.</source>
        <translation>%1 von %2 aus betreten: %3 ist die einzige offene Richtung.</translation>
    </message>
    <message>
        <source>Entered %1 from %2: %3 is the only open move left.</source>
        <translation>%1 von %2 aus betreten: %3 ist die einzige noch offene Richtung.</translation>
    </message>
    <message>
        <source>Entered %1 from %2: %3 are equally near the destination; %4 comes first in the order %5.</source>
        <extracomment>%3 the equally near moves (&quot;down and right&quot;), %4 the one taken, %5 the order of ties</extracomment>
        <translation>%1 von %2 aus betreten: %3 führen gleich nah ans Ziel; %4 kommt in der Reihenfolge %5 zuerst.</translation>
    </message>
    <message>
        <source>Entered %1 from %2: of the open moves left, %3 are equally near the destination; %4 comes first in the order %5.</source>
        <extracomment>after backing out: %3 the equally near moves still open, %4 the one taken, %5 the order of ties</extracomment>
        <translation>%1 von %2 aus betreten: Von den noch offenen Richtungen führen %3 gleich nah ans Ziel; %4 kommt in der Reihenfolge %5 zuerst.</translation>
    </message>
    <message>
        <source>Order the head&apos;s four moves by how near their cells are to the destination, nearest first; moves equally near go in the order down, right, up, left.</source>
        <translation>Die vier Richtungen der Spitze danach ordnen, wie nah ihre Felder am Ziel liegen, die nächste zuerst; gleich nahe Richtungen in der Reihenfolge unten, rechts, oben, links.</translation>
    </message>
    <message>
        <source>The depth-first search ignores what the ground costs: a move onto water counts as one onto grass.</source>
        <translation>Die Tiefensuche übergeht die Kosten der Felder: ein Schritt auf Wasser zählt wie einer auf Gras.</translation>
    </message>
</context>
<context>
    <name>SearchMessages</name>
    <message>
        <source>The path length to the destination = </source>
        <translation>Länge der Route bis zum Ziel = </translation>
    </message>
    <message>
        <source>The path to the destination does not exist.</source>
        <translation>Es gibt keine Route zum Ziel.</translation>
    </message>
    <message>
        <source>Error: path length exceeded 16384 (size of the memory array).</source>
        <translation>Fehler: Die Routenlänge hat 16384 überschritten (Größe des Speicher-Arrays).</translation>
    </message>
</context>
<context>
    <name>SearchMethod</name>
    <message>
        <source>Depth-first with backtracking</source>
        <translation>Tiefensuche mit Backtracking</translation>
    </message>
    <message>
        <source>Breadth-first</source>
        <translation>Breitensuche</translation>
    </message>
    <message>
        <source>Greedy best-first</source>
        <translation>Gierige Bestensuche</translation>
    </message>
    <message>
        <source>A*</source>
        <translation>A*</translation>
    </message>
    <message>
        <source>Uniform cost</source>
        <translation>Uniforme Kostensuche</translation>
    </message>
</context>
<context>
    <name>SearchPrediction</name>
    <message>
        <source>seed %1</source>
        <translation>Seed %1</translation>
    </message>
    <message>
        <source>Click the cell framed in green, or press Space, to go on.</source>
        <translation>Klicken Sie auf das grün umrahmte Feld oder drücken Sie die Leertaste, um weiterzumachen.</translation>
    </message>
    <message>
        <source>%1 is a wall: the search only takes pathway cells. Not counted; try again.</source>
        <translation>%1 ist eine Wand: Die Suche nimmt nur Wegfelder. Das zählt nicht; versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>%1 is not one of the outlined cells, nor beside one. Not counted; try again.</source>
        <translation>%1 ist keines der umrahmten Felder und liegt auch neben keinem. Das zählt nicht; versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>%1 is too far from the cells the search can take now. Not counted; try again.</source>
        <translation>%1 liegt zu weit von den Feldern, die die Suche jetzt nehmen kann. Das zählt nicht; versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Outline a cell with the arrow keys first, then press Enter.</source>
        <translation>Umrahmen Sie zuerst mit den Pfeiltasten ein Feld und drücken Sie dann die Eingabetaste.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>distance ordering %1, loop elimination %2</source>
        <translation>Sortierung nach Abstand %1, Schleifenkürzung %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Method: %1</source>
        <translation>Verfahren: %1</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <translation>Einstellungen: %1</translation>
    </message>
    <message>
        <source>Maze generated from seed %1</source>
        <translation>Labyrinth erzeugt aus Seed %1</translation>
    </message>
    <message>
        <source>Your move: click the cell the search takes next.</source>
        <translation>Sie sind dran: Klicken Sie auf das Feld, das die Suche als Nächstes nimmt.</translation>
    </message>
    <message>
        <source>Not this one: the search takes %1.</source>
        <translation>Nicht dieses Feld: Die Suche nimmt %1.</translation>
    </message>
    <message>
        <source>Click it or press Space to go on.</source>
        <translation>Klicken Sie darauf oder drücken Sie die Leertaste, um weiterzumachen.</translation>
    </message>
    <message>
        <source>Right: %1 of %2</source>
        <translation>Richtig: %1 von %2</translation>
    </message>
    <message>
        <source>Exercise over: %1 of %2 answered right.</source>
        <translation>Übung beendet: %1 von %2 richtig beantwortet.</translation>
    </message>
    <message>
        <source>Right: the search takes %1.</source>
        <translation>Richtig: Die Suche nimmt %1.</translation>
    </message>
    <message>
        <source>Ties: of moves equally near the destination, the search takes the first in the order %1.</source>
        <translation>Bei Gleichstand: Von Richtungen, die gleich nah ans Ziel führen, nimmt die Suche die erste in der Reihenfolge %1.</translation>
    </message>
    <message>
        <source>Ties: of cells equally near the destination, the search takes the one that joined the list first.</source>
        <translation>Bei Gleichstand: Von Feldern, die gleich nah am Ziel liegen, nimmt die Suche das, das zuerst in die Liste kam.</translation>
    </message>
    <message>
        <source>Ties: of cells with the same sum, the search takes the one that joined the list first.</source>
        <translation>Bei Gleichstand: Von Feldern mit derselben Summe nimmt die Suche das, das zuerst in die Liste kam.</translation>
    </message>
    <message>
        <source>%1 is as near as %2; the tie goes to %2: %3 comes before %4 in the order %5.</source>
        <translation>%1 ist ebenso nah wie %2; der Gleichstand geht an %2: %3 kommt in der Reihenfolge %5 vor %4.</translation>
    </message>
    <message>
        <source>%1 is as near as %2; the tie goes to %2, which joined the list first.</source>
        <translation>%1 ist ebenso nah wie %2; der Gleichstand geht an %2, das zuerst in die Liste kam.</translation>
    </message>
    <message>
        <source>%1 has the same sum as %2; the tie goes to %2, which joined the list first.</source>
        <translation>%1 hat dieselbe Summe wie %2; der Gleichstand geht an %2, das zuerst in die Liste kam.</translation>
    </message>
    <message>
        <source>Outlined: %1.</source>
        <translation>Umrahmt: %1.</translation>
    </message>
    <message>
        <source>Copy score</source>
        <translation>Punktestand kopieren</translation>
    </message>
    <message>
        <source>Your name, to go with the score (optional):</source>
        <translation>Ihr Name zum Punktestand (freiwillig):</translation>
    </message>
    <message>
        <source>Ties: of cells with the same cost from the start, the search takes the one that joined the list first.</source>
        <translation>Bei Gleichstand: Von Feldern mit denselben Kosten vom Start nimmt die Suche das, das zuerst in die Liste kam.</translation>
    </message>
    <message>
        <source>%1 has the same cost as %2; the tie goes to %2, which joined the list first.</source>
        <translation>%1 hat dieselben Kosten wie %2; der Gleichstand geht an %2, das zuerst in die Liste kam.</translation>
    </message>
</context>
<context>
    <name>SearchReport</name>
    <message>
        <source>on</source>
        <extracomment>a setting of the search, switched on or off</extracomment>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>the search in use in the report&apos;s table</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>the two settings, distance ordering and loop elimination, each on or off</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no route</source>
        <translation>keine Route</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Distance ordering</source>
        <translation>Sortierung nach Abstand</translation>
    </message>
    <message>
        <source>Loop elimination</source>
        <translation>Schleifenkürzung</translation>
    </message>
    <message>
        <source>Route length</source>
        <translation>Routenlänge</translation>
    </message>
    <message>
        <source>Cells entered</source>
        <translation>Betretene Felder</translation>
    </message>
    <message>
        <source>Steps back</source>
        <translation>Schritte zurück</translation>
    </message>
    <message>
        <source>Longer than shortest</source>
        <translation>Länger als die kürzeste</translation>
    </message>
    <message>
        <source>Maze: %1   Start: %2   Destination: %3</source>
        <translation>Labyrinth: %1   Start: %2   Ziel: %3</translation>
    </message>
    <message>
        <source>The search is being replayed: its figures follow when the replay ends.</source>
        <translation>Die Suche wird gerade abgespielt: Die Zahlen erscheinen, wenn die Wiedergabe endet.</translation>
    </message>
    <message>
        <source>The maze has changed since this search: these figures belong to the maze as it was. Search again for figures of the maze as it is.</source>
        <translation>Das Labyrinth wurde seit dieser Suche geändert: Diese Zahlen gehören zum früheren Labyrinth. Suchen Sie erneut, um Zahlen zum jetzigen Labyrinth zu erhalten.</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Verfahren</translation>
    </message>
    <message>
        <source>Cells expanded</source>
        <translation>Expandierte Felder</translation>
    </message>
    <message>
        <source>Most waiting</source>
        <translation>Max. wartend</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labyrinth</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Shortest route</source>
        <translation>Kürzeste Route</translation>
    </message>
    <message>
        <source>Route cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Cost above cheapest</source>
        <translation>Mehrkosten</translation>
    </message>
    <message>
        <source>Cheapest route: cost %1</source>
        <extracomment>the least any route from the start to the destination costs, beside the shortest route&apos;s moves</extracomment>
        <translation>Günstigste Route: Kosten %1</translation>
    </message>
    <message>
        <source>Cheapest route</source>
        <translation>Günstigste Route</translation>
    </message>
</context>
<context>
    <name>SearchReportDialog</name>
    <message>
        <source>Search report</source>
        <translation>Suchbericht</translation>
    </message>
    <message>
        <source>Choose a start and a destination in Mode → Vantrell: the four settings of the search are compared here.</source>
        <translation>Wählen Sie unter Modus → Vantrell einen Start und ein Ziel: Hier werden die vier Einstellungen der Suche verglichen.</translation>
    </message>
    <message>
        <source>The last search under each of the four settings; the row of the settings in use is in bold.</source>
        <translation>Die letzte Suche mit jeder der vier Einstellungen; die Zeile der aktiven Einstellungen ist fett.</translation>
    </message>
    <message numerus="yes">
        <source>Shortest route: %1 moves</source>
        <translation>
            <numerusform>Kürzeste Route: %1 Schritt</numerusform>
            <numerusform>Kürzeste Route: %1 Schritte</numerusform>
        </translation>
    </message>
    <message>
        <source>No route exists between the start and the destination.</source>
        <translation>Zwischen Start und Ziel gibt es keine Route.</translation>
    </message>
    <message>
        <source>The five search methods on the same maze, start and destination; the row of the method in use is in bold.</source>
        <translation>Die fünf Suchverfahren im selben Labyrinth mit gleichem Start und Ziel; das aktive Verfahren ist fett.</translation>
    </message>
</context>
<context>
    <name>SearchSteps</name>
    <message>
        <source>The maze has changed since the last search. Choose a start and a destination again to see the steps of a search on it.</source>
        <translation>Das Labyrinth wurde seit der letzten Suche geändert. Wählen Sie erneut einen Start und ein Ziel, um die Schritte einer Suche darin zu sehen.</translation>
    </message>
</context>
<context>
    <name>SearchStepsWindow</name>
    <message>
        <source>Search steps</source>
        <translation>Suchschritte</translation>
    </message>
    <message>
        <source>The method</source>
        <translation>Das Verfahren</translation>
    </message>
    <message>
        <source>The stack (the head on top)</source>
        <translation>Der Stapel (die Spitze oben)</translation>
    </message>
    <message>
        <source>Choose a start and a destination in Mode → Vantrell: each step of the search is explained here.</source>
        <translation>Wählen Sie unter Modus → Vantrell einen Start und ein Ziel: Hier wird jeder Schritt der Suche erklärt.</translation>
    </message>
    <message>
        <source>The search is about to start.</source>
        <translation>Die Suche beginnt gleich.</translation>
    </message>
    <message>
        <source>Step %1 of %2    Stack depth: %5
Cells entered: %3    Steps back: %4</source>
        <translation>Schritt %1 von %2    Stapeltiefe: %5
Betretene Felder: %3    Schritte zurück: %4</translation>
    </message>
    <message>
        <source>The queue (the next on top)</source>
        <translation>Die Warteschlange (das nächste oben)</translation>
    </message>
    <message>
        <source>The list (the next on top)</source>
        <translation>Die Liste (das nächste oben)</translation>
    </message>
    <message>
        <source>%1   the next</source>
        <translation>%1   das nächste</translation>
    </message>
    <message>
        <source>Step %1 of %2    Waiting: %4
Cells expanded: %3</source>
        <translation>Schritt %1 von %2    Wartend: %4
Expandierte Felder: %3</translation>
    </message>
    <message>
        <source>%1   the start, the head</source>
        <translation>%1   der Start, die Spitze</translation>
    </message>
    <message>
        <source>%1   the head</source>
        <translation>%1   die Spitze</translation>
    </message>
    <message>
        <source>%1   the start</source>
        <translation>%1   der Start</translation>
    </message>
    <message>
        <source>      %1. %2</source>
        <translation>      %1. %2</translation>
    </message>
    <message>
        <source>The queue (by cell, until you answer)</source>
        <translation>Die Warteschlange (nach Feldern, bis Sie antworten)</translation>
    </message>
    <message>
        <source>The list (by cell, until you answer)</source>
        <translation>Die Liste (nach Feldern, bis Sie antworten)</translation>
    </message>
</context>
<context>
    <name>TApieForma</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vantrell v.1.1</source>
        <translation>Vantrell v.1.1</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Path finding algorithms are used for robotic navigation, route optimization and other applications.</source>
        <translation>Wegfindungsalgorithmen werden in der Navigation von Robotern, in der Routenoptimierung und in anderen Anwendungen eingesetzt.</translation>
    </message>
    <message>
        <source>The program demonstrates Vantrell. It uses Depth-First Search algorithm with Backtracking and has two optional heuristic optimizations: Least Square Method for direction estimation at every search tree node and elimination of small loops.</source>
        <translation>Das Programm führt Vantrell vor. Es verwendet den Algorithmus der Tiefensuche mit Backtracking und hat zwei zuschaltbare heuristische Optimierungen: die Methode der kleinsten Quadrate zur Schätzung der Richtung an jedem Knoten des Suchbaums und das Entfernen kleiner Schleifen.</translation>
    </message>
    <message>
        <source>Unable to start mail client.</source>
        <translation>Das E-Mail-Programm kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Unable to start web browser.</source>
        <translation>Der Webbrowser kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>MAZE ROUTE FINDER</source>
        <translation>ROUTENSUCHE IM LABYRINTH</translation>
    </message>
</context>
<context>
    <name>TNustatymaiForm</name>
    <message>
        <source>Program settings</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Animationstempo</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Movement speed</source>
        <translation>Bewegungstempo</translation>
    </message>
    <message>
        <source>Use apriori knowledge about final destination point</source>
        <translation>A-priori-Wissen über das Ziel nutzen</translation>
    </message>
    <message>
        <source>Applies to the depth-first search with backtracking: its moves are tried nearest the destination first.</source>
        <translation>Gilt für die Tiefensuche mit Backtracking: Die Richtungen werden nach ihrer Nähe zum Ziel versucht, die nächste zuerst.</translation>
    </message>
    <message>
        <source>Use elimination of small loops in the path</source>
        <translation>Kleine Schleifen aus der Route entfernen</translation>
    </message>
    <message>
        <source>Applies to the depth-first search with backtracking: detours are cut out of the route it finds.</source>
        <translation>Gilt für die Tiefensuche mit Backtracking: Aus der gefundenen Route werden Umwege herausgeschnitten.</translation>
    </message>
</context>
<context>
    <name>TPagrindineForm</name>
    <message>
        <source>Vantrell [*]</source>
        <translation>Vantrell [*]</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modus</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Search &amp;method</source>
        <translation>Such&amp;verfahren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Generate maze…</source>
        <translation>Labyrinth &amp;erzeugen…</translation>
    </message>
    <message>
        <source>&amp;Print worksheet…</source>
        <translation>Arbeitsblatt &amp;drucken…</translation>
    </message>
    <message>
        <source>&amp;Export picture…</source>
        <translation>Bild e&amp;xportieren…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Vantrell </source>
        <translation>&amp;Vantrell </translation>
    </message>
    <message>
        <source>&amp;Map editor</source>
        <translation>&amp;Labyrinth-Editor</translation>
    </message>
    <message>
        <source>Show the &amp;search</source>
        <translation>&amp;Suche zeigen</translation>
    </message>
    <message>
        <source>Show the s&amp;hortest route</source>
        <translation>&amp;Kürzeste Route zeigen</translation>
    </message>
    <message>
        <source>&amp;Number the cells</source>
        <translation>Felder &amp;nummerieren</translation>
    </message>
    <message>
        <source>Search &amp;report</source>
        <translation>Such&amp;bericht</translation>
    </message>
    <message>
        <source>&amp;Depth-first with backtracking</source>
        <translation>&amp;Tiefensuche mit Backtracking</translation>
    </message>
    <message>
        <source>&amp;Breadth-first</source>
        <translation>&amp;Breitensuche</translation>
    </message>
    <message>
        <source>&amp;Greedy best-first</source>
        <translation>&amp;Gierige Bestensuche</translation>
    </message>
    <message>
        <source>&amp;A*</source>
        <translation>&amp;A*</translation>
    </message>
    <message>
        <source>Search st&amp;eps</source>
        <translation>Suchsch&amp;ritte</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>Schri&amp;tt</translation>
    </message>
    <message>
        <source>Step &amp;back</source>
        <translation>Schritt &amp;zurück</translation>
    </message>
    <message>
        <source>S&amp;kip to the end</source>
        <translation>Bis zum &amp;Ende springen</translation>
    </message>
    <message>
        <source>&amp;Program settings</source>
        <translation>&amp;Programmeinstellungen</translation>
    </message>
    <message>
        <source>&amp;Texture settings</source>
        <translation>&amp;Textureinstellungen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Please choose the starting position.</source>
        <translation>Bitte wählen Sie den Start.</translation>
    </message>
    <message>
        <source>Please choose the final destination.</source>
        <translation>Bitte wählen Sie das Ziel.</translation>
    </message>
    <message>
        <source>Step back</source>
        <extracomment>its button in the steps window, where four share a narrow row</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Skip to the end</source>
        <extracomment>its button in the steps window, where four share a narrow row</extracomment>
        <translation>Zum Ende</translation>
    </message>
    <message>
        <source>Pre&amp;dict the search</source>
        <translation>Suche &amp;vorhersagen</translation>
    </message>
    <message>
        <source>&amp;Outline the candidates</source>
        <translation>&amp;Wahlmöglichkeiten umrahmen</translation>
    </message>
    <message>
        <source>&amp;Copy score</source>
        <translation>&amp;Punktestand kopieren</translation>
    </message>
    <message>
        <source>Save &amp;lesson…</source>
        <translation>&amp;Lektion speichern…</translation>
    </message>
    <message>
        <source>Search &amp;again</source>
        <translation>Erneut &amp;suchen</translation>
    </message>
    <message>
        <source>Vantrell lessons (*.vlesson)</source>
        <translation>Vantrell-Lektionen (*.vlesson)</translation>
    </message>
    <message>
        <source>Save lesson</source>
        <translation>Lektion speichern</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>The last search&apos;s start or destination is no pathway cell of this maze any more: choose them again in Mode → Vantrell.</source>
        <translation>Start oder Ziel der letzten Suche ist kein Wegfeld dieses Labyrinths mehr: Wählen Sie sie in Modus → Vantrell neu.</translation>
    </message>
    <message>
        <source>%1 – Vantrell [*]</source>
        <translation>%1 – Vantrell [*]</translation>
    </message>
    <message>
        <source>&amp;Uniform cost</source>
        <translation>&amp;Uniforme Kostensuche</translation>
    </message>
    <message>
        <source>Ra&amp;ce the methods</source>
        <translation>Wettlauf der &amp;Methoden</translation>
    </message>
    <message>
        <source>Sho&amp;w the costs</source>
        <translation>Kosten ze&amp;igen</translation>
    </message>
</context>
<context>
    <name>TTeksturuForm</name>
    <message>
        <source>Texture settings</source>
        <translation>Texturen</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>Pathway</source>
        <translation>Weg</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Wall texture</source>
        <translation>Wandtextur</translation>
    </message>
    <message>
        <source>Pathway texture</source>
        <translation>Wegtextur</translation>
    </message>
</context>
<context>
    <name>TerrainLegend</name>
    <message>
        <source>Sand %1</source>
        <translation>Sand %1</translation>
    </message>
    <message>
        <source>Mud %1</source>
        <translation>Matsch %1</translation>
    </message>
    <message>
        <source>Water %1</source>
        <translation>Wasser %1</translation>
    </message>
    <message>
        <source>Grass %1</source>
        <translation>Gras %1</translation>
    </message>
    <message>
        <source>Cost of a step</source>
        <translation>Kosten eines Schritts</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Cannot read file</source>
        <translation>Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>there is not enough memory to read it.</source>
        <translation>Zum Lesen reicht der Speicher nicht.</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesQuestion</name>
    <message>
        <source>The maze has been changed since it was last saved.
Do you want to save it before closing?</source>
        <translation>Das Labyrinth wurde seit dem letzten Speichern geändert.
Möchten Sie es vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t save</source>
        <translation>&amp;Nicht speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Maze: %1</source>
        <translation>Labyrinth: %1</translation>
    </message>
    <message>
        <source>Size: %1 x %2</source>
        <translation>Größe: %1 x %2</translation>
    </message>
    <message>
        <source>Seed: %1</source>
        <translation>Seed: %1</translation>
    </message>
    <message>
        <source>Method: %1</source>
        <translation>Verfahren: %1</translation>
    </message>
    <message>
        <source>Settings of the depth-first search: distance ordering %1, loop elimination %2</source>
        <translation>Einstellungen der Tiefensuche: Sortierung nach Abstand %1, Schleifenkürzung %2</translation>
    </message>
    <message>
        <source>Only columns 0 to %1 and rows 0 to %2 are shown: the part of the %3 x %4 maze the search covers.</source>
        <translation>Nur die Spalten 0 bis %1 und die Zeilen 0 bis %2 sind abgebildet: der Teil des %3 x %4 großen Labyrinths, den die Suche abdeckt.</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Entered or backed out</source>
        <translation>Betreten oder zurück</translation>
    </message>
    <message>
        <source>Cell taken from the list</source>
        <translation>Aus der Liste genommenes Feld</translation>
    </message>
    <message>
        <source>Route search worksheet</source>
        <translation>Arbeitsblatt Routensuche</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Lösungen</translation>
    </message>
    <message numerus="yes">
        <source>Route length: %n moves</source>
        <translation>
            <numerusform>Routenlänge: %n Schritt</numerusform>
            <numerusform>Routenlänge: %n Schritte</numerusform>
        </translation>
    </message>
    <message>
        <source>generated</source>
        <translation>erzeugt</translation>
    </message>
    <message>
        <source>Loops: %1 %</source>
        <translation>Schleifen: %1 %</translation>
    </message>
    <message>
        <source>Open spaces: %1 %</source>
        <translation>Freie Flächen: %1 %</translation>
    </message>
    <message>
        <source>entered</source>
        <translation>betreten</translation>
    </message>
    <message>
        <source>backed out</source>
        <translation>zurückgegangen</translation>
    </message>
    <message>
        <source>a wall</source>
        <translation>eine Wand</translation>
    </message>
    <message>
        <source>a cell of another code: it blocks the search as a wall does</source>
        <translation>ein Feld mit einem anderen Code: Es sperrt die Suche wie eine Wand</translation>
    </message>
    <message>
        <source>the order in which the search entered the cells</source>
        <translation>die Reihenfolge, in der die Suche die Felder betrat</translation>
    </message>
    <message>
        <source>the order in which the search took the cells from its list</source>
        <translation>die Reihenfolge, in der die Suche die Felder aus ihrer Liste nahm</translation>
    </message>
    <message>
        <source>a dead end: the search entered it and backed out</source>
        <translation>eine Sackgasse: Die Suche betrat das Feld und ging zurück</translation>
    </message>
    <message>
        <source>taken from the list, off the route</source>
        <translation>aus der Liste genommen, abseits der Route</translation>
    </message>
    <message>
        <source>on the route the search found; loop elimination cut it out</source>
        <translation>auf der Route, die die Suche fand; die Schleifenkürzung hat es herausgeschnitten</translation>
    </message>
    <message>
        <source>the start, which is also the destination</source>
        <translation>der Start, der zugleich das Ziel ist</translation>
    </message>
    <message>
        <source>the start</source>
        <translation>der Start</translation>
    </message>
    <message>
        <source>the destination</source>
        <translation>das Ziel</translation>
    </message>
    <message>
        <source>Lesson: %1</source>
        <translation>Lektion: %1</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>the letter that marks the start cell on the worksheet (the first letter of &quot;start&quot;)</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>G</source>
        <extracomment>the letter that marks the destination cell on the worksheet (the first letter of &quot;goal&quot;)</extracomment>
        <translation>Z</translation>
    </message>
    <message>
        <source>Follow the search from the start %1 to the destination %2: write down each cell it enters or backs out of, for its first 20 steps.</source>
        <translation>Die Suche vom Start %1 bis zum Ziel %2 verfolgen: für ihre ersten 20 Schritte jedes Feld notieren, das sie betritt oder aus dem sie zurückgeht.</translation>
    </message>
    <message>
        <source>Follow the search from the start %1 to the destination %2: write down each cell it takes from its list of cells waiting, for its first 20 steps.</source>
        <translation>Die Suche vom Start %1 bis zum Ziel %2 verfolgen: für ihre ersten 20 Schritte jedes Feld notieren, das sie aus ihrer Liste wartender Felder nimmt.</translation>
    </message>
    <message>
        <source>the route from %1 to %2, after loop elimination</source>
        <translation>die Route von %1 nach %2 nach der Schleifenkürzung</translation>
    </message>
    <message>
        <source>the route from %1 to %2</source>
        <translation>die Route von %1 nach %2</translation>
    </message>
    <message>
        <source>There is no route from %1 to %2.</source>
        <translation>Es gibt keine Route von %1 nach %2.</translation>
    </message>
    <message>
        <source>sand: a step onto it costs %1</source>
        <translation>Sand: Ein Schritt darauf kostet %1</translation>
    </message>
    <message>
        <source>mud: a step onto it costs %1</source>
        <translation>Matsch: Ein Schritt darauf kostet %1</translation>
    </message>
    <message>
        <source>water: a step onto it costs %1</source>
        <translation>Wasser: Ein Schritt darauf kostet %1</translation>
    </message>
    <message>
        <source>grass: a step onto it costs %1</source>
        <translation>Gras: Ein Schritt darauf kostet %1</translation>
    </message>
    <message>
        <source>Route cost: %1</source>
        <translation>Routenkosten: %1</translation>
    </message>
</context>
<context>
    <name>WorksheetPrinting</name>
    <message>
        <source>Vantrell worksheet</source>
        <translation>Vantrell-Arbeitsblatt</translation>
    </message>
    <message>
        <source>Print worksheet</source>
        <translation>Arbeitsblatt drucken</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>The sheet shows the last search, as the search report and the search steps show it: %1 from %2 to %3.</source>
        <translation>Das Blatt zeigt die letzte Suche, wie der Suchbericht und die Suchschritte sie zeigen: %1 von %2 nach %3.</translation>
    </message>
    <message>
        <source>The sheet shows the last search, as the search report and the search steps show it: %1 from %2 to %3, distance ordering %4, loop elimination %5.</source>
        <translation>Das Blatt zeigt die letzte Suche, wie der Suchbericht und die Suchschritte sie zeigen: %1 von %2 nach %3, Sortierung nach Abstand %4, Schleifenkürzung %5.</translation>
    </message>
    <message>
        <source>The maze has changed since the last search: the sheet follows the menus (%1, distance ordering %2, loop elimination %3) and has no start or destination.</source>
        <translation>Das Labyrinth hat sich seit der letzten Suche geändert: Das Blatt folgt den Menüs (%1, Sortierung nach Abstand %2, Schleifenkürzung %3) und hat weder Start noch Ziel.</translation>
    </message>
    <message>
        <source>No search yet: the sheet follows the menus (%1, distance ordering %2, loop elimination %3) and has no start or destination.</source>
        <translation>Noch keine Suche: Das Blatt folgt den Menüs (%1, Sortierung nach Abstand %2, Schleifenkürzung %3) und hat weder Start noch Ziel.</translation>
    </message>
    <message>
        <source>The answer key shows the route, the cells the search entered numbered in order, the dead ends and the table filled in. Keep it from the students.</source>
        <translation>Die Lösungen zeigen die Route, die von der Suche betretenen Felder der Reihe nach nummeriert, die Sackgassen und die ausgefüllte Tabelle. Geben Sie sie nicht an die Lernenden weiter.</translation>
    </message>
    <message>
        <source>The answer key needs a start and a destination: choose them in Mode → Vantrell first.</source>
        <translation>Für die Lösungen braucht es einen Start und ein Ziel: Wählen Sie sie zuerst unter Modus → Vantrell.</translation>
    </message>
    <message>
        <source>Add the answer &amp;key on the next page</source>
        <translation>&amp;Lösungen auf der nächsten Seite beifügen</translation>
    </message>
    <message>
        <source>Cannot print to the file &quot;%1&quot;: the PDF could not be made.</source>
        <translation>Drucken in die Datei „%1“ nicht möglich: Das PDF konnte nicht erstellt werden.</translation>
    </message>
</context>
</TS>
