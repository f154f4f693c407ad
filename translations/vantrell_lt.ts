<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name>ConfirmOverwrite</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 jau yra.
Ar norite jį pakeisti?</translation>
    </message>
</context>
<context>
    <name>FileReplacement</name>
    <message>
        <source>Cannot write file</source>
        <translation>Nepavyksta įrašyti failo</translation>
    </message>
    <message>
        <source>Cannot create file</source>
        <translation>Nepavyksta sukurti failo</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3</source>
        <extracomment>what failed, the file&apos;s name and why</extracomment>
        <translation>%1 „%2“: %3</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>tai nėra įprastas failas.</translation>
    </message>
</context>
<context>
    <name>FrontierExplanation</name>
    <message>
        <source>If it is the destination, stop: the route goes back from it, each cell to the one it was reached from.</source>
        <translation>Jei tai tikslas, sustoti: maršrutas eina nuo jo atgal, nuo kiekvieno langelio į tą, iš kurio jis pasiektas.</translation>
    </message>
    <message>
        <source>Try its moves in the order left, up, right, down:</source>
        <translation>Bandyti jo kryptis tvarka kairėn, aukštyn, dešinėn, žemyn:</translation>
    </message>
    <message numerus="yes">
        <source>The route has %1 moves, back from the destination through the cells each was reached from.</source>
        <translation>
            <numerusform>Maršrutą sudaro %1 žingsnis – nuo tikslo atgal per langelius, iš kurių kiekvienas pasiektas.</numerusform>
            <numerusform>Maršrutą sudaro %1 žingsniai – nuo tikslo atgal per langelius, iš kurių kiekvienas pasiektas.</numerusform>
            <numerusform>Maršrutą sudaro %1 žingsnių – nuo tikslo atgal per langelius, iš kurių kiekvienas pasiektas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 steps</source>
        <translation>
            <numerusform>%1 žingsnis</numerusform>
            <numerusform>%1 žingsniai</numerusform>
            <numerusform>%1 žingsnių</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>a waiting cell and its steps from the start (&quot;4,3: 6 steps&quot;)</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 to go</source>
        <translation>%1: liko %2</translation>
    </message>
    <message>
        <source>%1: %2 + %3 = %4</source>
        <translation>%1: %2 + %3 = %4</translation>
    </message>
    <message>
        <source>Put the start on the queue.</source>
        <translation>Įdėti pradžią į eilę.</translation>
    </message>
    <message>
        <source>If the queue is empty, stop: there is no route.</source>
        <translation>Jei eilė tuščia, sustoti: maršruto nėra.</translation>
    </message>
    <message>
        <source>Take the cell that has waited longest off the queue.</source>
        <translation>Paimti iš eilės ilgiausiai laukusį langelį.</translation>
    </message>
    <message>
        <source>skip a cell that is a wall, outside the searched area, or reached before;</source>
        <translation>praleisti langelį, kuris yra siena, yra už paieškos srities ribų arba jau pasiektas;</translation>
    </message>
    <message>
        <source>put any other on the queue, reached from this cell. Then go to 2.</source>
        <translation>kiekvieną kitą įdėti į eilę kaip pasiektą iš šio langelio. Tada eiti į 2.</translation>
    </message>
    <message>
        <source>Put the start %1 on the queue; the destination is %2.</source>
        <translation>Pradžia %1 įdėta į eilę; tikslas – %2.</translation>
    </message>
    <message>
        <source>%1 joins the queue, reached from %2: %3 from the start.</source>
        <translation>%1 įdedamas į eilę, pasiektas iš %2: nuo pradžios %3.</translation>
    </message>
    <message>
        <source>Took %1 off the queue: it has waited longest.</source>
        <translation>Iš eilės paimtas %1: jis laukė ilgiausiai.</translation>
    </message>
    <message>
        <source>Took %1 off the queue: it is the destination.</source>
        <translation>Iš eilės paimtas %1: tai tikslas.</translation>
    </message>
    <message>
        <source>The queue is empty: there is no route to the destination.</source>
        <translation>Eilė tuščia: maršruto iki tikslo nėra.</translation>
    </message>
    <message>
        <source>Put the start on the list, which keeps first the cells nearest the destination in a straight line.</source>
        <translation>Įdėti pradžią į sąrašą, kurio priekyje laikomi tiesia linija arčiausiai tikslo esantys langeliai.</translation>
    </message>
    <message>
        <source>If the list is empty, stop: there is no route.</source>
        <translation>Jei sąrašas tuščias, sustoti: maršruto nėra.</translation>
    </message>
    <message>
        <source>put any other on the list, reached from this cell. Then go to 2.</source>
        <translation>kiekvieną kitą įdėti į sąrašą kaip pasiektą iš šio langelio. Tada eiti į 2.</translation>
    </message>
    <message>
        <source>Put the start %1 on the list; the destination is %2.</source>
        <translation>Pradžia %1 įdėta į sąrašą; tikslas – %2.</translation>
    </message>
    <message>
        <source>%1 joins the list, reached from %2: %4 from the destination in a straight line.</source>
        <translation>%1 įdedamas į sąrašą, pasiektas iš %2: iki tikslo tiesia linija %4.</translation>
    </message>
    <message>
        <source>Took %1 off the list: nearest the destination, %4 in a straight line.</source>
        <translation>Iš sąrašo paimtas %1: arčiausiai tikslo, tiesia linija %4.</translation>
    </message>
    <message>
        <source>Took %1 off the list: it is the destination.</source>
        <translation>Iš sąrašo paimtas %1: tai tikslas.</translation>
    </message>
    <message>
        <source>The list is empty: there is no route to the destination.</source>
        <translation>Sąrašas tuščias: maršruto iki tikslo nėra.</translation>
    </message>
    <message>
        <source>Put the start on the list, which keeps first the cells with the fewest steps from the start plus the Manhattan distance to the destination.</source>
        <translation>Įdėti pradžią į sąrašą, kurio priekyje laikomi langeliai, kurių žingsnių nuo pradžios ir Manhatano atstumo iki tikslo suma mažiausia.</translation>
    </message>
    <message>
        <source>skip a cell that is a wall, outside the searched area, taken off the list before, or waiting with as few steps;</source>
        <translation>praleisti langelį, kuris yra siena, yra už paieškos srities ribų, jau buvo paimtas iš sąrašo arba laukia su tiek pat ar mažiau žingsnių;</translation>
    </message>
    <message>
        <source>put any other on the list with its steps and that sum, reached from this cell. Then go to 2.</source>
        <translation>kiekvieną kitą įdėti į sąrašą su jo žingsniais ir ta suma kaip pasiektą iš šio langelio. Tada eiti į 2.</translation>
    </message>
    <message>
        <source>%1 joins the list, reached from %2: %3 so far + %4 to go = %5.</source>
        <translation>%1 įdedamas į sąrašą, pasiektas iš %2: nueita %3 + liko %4 = %5.</translation>
    </message>
    <message>
        <source>Took %1 off the list: the lowest sum, %3 so far + %4 to go = %5.</source>
        <translation>Iš sąrašo paimtas %1: mažiausia suma, nueita %3 + liko %4 = %5.</translation>
    </message>
    <message>
        <source>%1 joins the list again with fewer steps, reached now from %2: %3 so far + %4 to go = %5, in place of %6.</source>
        <translation>%1 vėl įdedamas į sąrašą su mažiau žingsnių, dabar pasiektas iš %2: nueita %3 + liko %4 = %5 vietoj %6.</translation>
    </message>
    <message>
        <source>%1 had the same sum, %3; %2 joined the list first.</source>
        <translation>Tokią pat sumą, %3, turėjo ir %1; %2 įdėtas į sąrašą anksčiausiai.</translation>
    </message>
    <message>
        <source>Take the first cell off the list; of cells equally near, the one that joined the list first.</source>
        <translation>Paimti iš sąrašo pirmąjį langelį; iš vienodai artimų – tą, kuris įdėtas į sąrašą anksčiausiai.</translation>
    </message>
    <message>
        <source>Took %1 off the list: nearest the destination, %4 in a straight line, and %6 is as near; %1 joined the list first.</source>
        <extracomment>%6 the one other cell as near</extracomment>
        <translation>Iš sąrašo paimtas %1: arčiausiai tikslo, tiesia linija %4, o %6 – tiek pat arti; %1 įdėtas į sąrašą anksčiausiai.</translation>
    </message>
    <message>
        <source>Took %1 off the list: nearest the destination, %4 in a straight line, and %6 are as near; %1 joined the list first.</source>
        <extracomment>%6 the other cells as near (&quot;4,3 and 3,4&quot;)</extracomment>
        <translation>Iš sąrašo paimtas %1: arčiausiai tikslo, tiesia linija %4, o %6 – tiek pat arti; %1 įdėtas į sąrašą anksčiausiai.</translation>
    </message>
    <message>
        <source>Take the first cell off the list; of cells with equal sums, the one that joined the list first.</source>
        <translation>Paimti iš sąrašo pirmąjį langelį; iš turinčių vienodą sumą – tą, kuris įdėtas į sąrašą anksčiausiai.</translation>
    </message>
    <message>
        <source>Took %1 off the list: the lowest sum, %3 so far + %4 to go = %5; %6 has %5 too; %1 joined the list first.</source>
        <extracomment>%6 the one other cell with the same sum %5</extracomment>
        <translation>Iš sąrašo paimtas %1: mažiausia suma, nueita %3 + liko %4 = %5; tokią pat sumą, %5, turi ir %6; %1 įdėtas į sąrašą anksčiausiai.</translation>
    </message>
    <message>
        <source>Took %1 off the list: the lowest sum, %3 so far + %4 to go = %5; %6 have %5 too; %1 joined the list first.</source>
        <extracomment>%6 the other cells with the same sum %5 (&quot;4,3 and 3,4&quot;)</extracomment>
        <translation>Iš sąrašo paimtas %1: mažiausia suma, nueita %3 + liko %4 = %5; tokią pat sumą, %5, turi ir %6; %1 įdėtas į sąrašą anksčiausiai.</translation>
    </message>
    <message>
        <source>Took %1 off the queue: the only cell on it.</source>
        <translation>Iš eilės paimtas %1: jis vienintelis joje.</translation>
    </message>
    <message>
        <source>Took %1 off the list: the only cell on it, %4 from the destination in a straight line.</source>
        <translation>Iš sąrašo paimtas %1: jis vienintelis jame, iki tikslo tiesia linija %4.</translation>
    </message>
    <message>
        <source>Took %1 off the list: the only cell on it, %3 so far + %4 to go = %5.</source>
        <translation>Iš sąrašo paimtas %1: jis vienintelis jame, nueita %3 + liko %4 = %5.</translation>
    </message>
    <message>
        <source>%1 joins the list again at a lower cost, reached now from %2: cost %3 so far + %4 to go = %5, in place of %6.</source>
        <translation>%1 vėl įdedamas į sąrašą su mažesne kaina, dabar pasiektas iš %2: kaina iki šiol %3 + liko %4 = %5 vietoj %6.</translation>
    </message>
    <message>
        <source>%1 had the same cost, %3; %2 joined the list first.</source>
        <translation>Tokią pat kainą, %3, turėjo ir %1; %2 įdėtas į sąrašą anksčiausiai.</translation>
    </message>
    <message>
        <source>Its cost is %1.</source>
        <translation>Maršruto kaina – %1.</translation>
    </message>
    <message>
        <source>%1: cost %2</source>
        <extracomment>a waiting cell and its cost from the start (&quot;4,3: cost 7&quot;)</extracomment>
        <translation>%1: kaina %2</translation>
    </message>
    <message>
        <source>Put the start on the queue; the queue counts moves and ignores what the ground costs.</source>
        <translation>Įdėti pradžią į eilę; eilė skaičiuoja žingsnius ir nepaiso langelių kainos.</translation>
    </message>
    <message>
        <source>Put the start on the list, which keeps first the cells nearest the destination in a straight line and ignores what the ground costs.</source>
        <translation>Įdėti pradžią į sąrašą, kurio priekyje laikomi tiesia linija arčiausiai tikslo esantys langeliai; langelių kainos jis nepaiso.</translation>
    </message>
    <message>
        <source>Put the start on the list, which keeps first the cells with the lowest cost from the start plus the Manhattan distance to the destination times the cheapest step&apos;s cost, never more than the cost left, so the route found is a cheapest one.</source>
        <translation>Įdėti pradžią į sąrašą, kurio priekyje laikomi langeliai, kurių kainos nuo pradžios ir Manhatano atstumo iki tikslo, padauginto iš pigiausio žingsnio kainos, suma mažiausia; šis įvertis niekada neviršija likusios kainos, todėl rastas maršrutas yra vienas pigiausių.</translation>
    </message>
    <message>
        <source>skip a cell that is a wall, outside the searched area, taken off the list before, or waiting at as low a cost;</source>
        <translation>praleisti langelį, kuris yra siena, yra už paieškos srities ribų, jau buvo paimtas iš sąrašo arba laukia su tokia pat ar mažesne kaina;</translation>
    </message>
    <message>
        <source>%1 joins the list, reached from %2: cost %3 so far + %4 to go = %5.</source>
        <translation>%1 įdedamas į sąrašą, pasiektas iš %2: kaina iki šiol %3 + liko %4 = %5.</translation>
    </message>
    <message>
        <source>Took %1 off the list: the lowest sum, cost %3 so far + %4 to go = %5.</source>
        <translation>Iš sąrašo paimtas %1: mažiausia suma, kaina iki šiol %3 + liko %4 = %5.</translation>
    </message>
    <message>
        <source>Took %1 off the list: the lowest sum, cost %3 so far + %4 to go = %5; %6 has %5 too; %1 joined the list first.</source>
        <extracomment>%6 the one other cell with the same sum %5</extracomment>
        <translation>Iš sąrašo paimtas %1: mažiausia suma, kaina iki šiol %3 + liko %4 = %5; tokią pat sumą, %5, turi ir %6; %1 įdėtas į sąrašą anksčiausiai.</translation>
    </message>
    <message>
        <source>Took %1 off the list: the lowest sum, cost %3 so far + %4 to go = %5; %6 have %5 too; %1 joined the list first.</source>
        <extracomment>%6 the other cells with the same sum %5 (&quot;4,3 and 3,4&quot;)</extracomment>
        <translation>Iš sąrašo paimtas %1: mažiausia suma, kaina iki šiol %3 + liko %4 = %5; tokią pat sumą, %5, turi ir %6; %1 įdėtas į sąrašą anksčiausiai.</translation>
    </message>
    <message>
        <source>Took %1 off the list: the only cell on it, cost %3 so far + %4 to go = %5.</source>
        <translation>Iš sąrašo paimtas %1: jis vienintelis jame, kaina iki šiol %3 + liko %4 = %5.</translation>
    </message>
    <message>
        <source>Put the start on the list, which keeps first the cells with the lowest cost from the start, each step costing what the cell it enters costs.</source>
        <translation>Įdėti pradžią į sąrašą, kurio priekyje laikomi langeliai, kurių kaina nuo pradžios mažiausia; kiekvienas žingsnis kainuoja tiek, kiek kainuoja langelis, į kurį įeinama.</translation>
    </message>
    <message>
        <source>Take the first cell off the list; of cells with equal costs, the one that joined the list first.</source>
        <translation>Paimti iš sąrašo pirmąjį langelį; iš turinčių vienodą kainą – tą, kuris įdėtas į sąrašą anksčiausiai.</translation>
    </message>
    <message>
        <source>%1 joins the list, reached from %2: cost %3 from the start.</source>
        <translation>%1 įdedamas į sąrašą, pasiektas iš %2: kaina nuo pradžios %3.</translation>
    </message>
    <message>
        <source>Took %1 off the list: the lowest cost from the start, %3.</source>
        <translation>Iš sąrašo paimtas %1: mažiausia kaina nuo pradžios, %3.</translation>
    </message>
    <message>
        <source>Took %1 off the list: the lowest cost from the start, %3; %6 has %3 too; %1 joined the list first.</source>
        <extracomment>%6 the one other cell with the same cost %3</extracomment>
        <translation>Iš sąrašo paimtas %1: mažiausia kaina nuo pradžios, %3; tokią pat kainą, %3, turi ir %6; %1 įdėtas į sąrašą anksčiausiai.</translation>
    </message>
    <message>
        <source>Took %1 off the list: the lowest cost from the start, %3; %6 have %3 too; %1 joined the list first.</source>
        <extracomment>%6 the other cells with the same cost %3 (&quot;4,3 and 3,4&quot;)</extracomment>
        <translation>Iš sąrašo paimtas %1: mažiausia kaina nuo pradžios, %3; tokią pat kainą, %3, turi ir %6; %1 įdėtas į sąrašą anksčiausiai.</translation>
    </message>
    <message>
        <source>Took %1 off the list: the only cell on it, cost %3 from the start.</source>
        <translation>Iš sąrašo paimtas %1: jis vienintelis jame, kaina nuo pradžios %3.</translation>
    </message>
    <message>
        <source>put any other on the list with its cost so far (what entering it costs added) and that sum, reached from this cell. Then go to 2.</source>
        <translation>kiekvieną kitą įdėti į sąrašą su jo kaina iki šiol (pridėjus įėjimo į jį kainą) ir ta suma kaip pasiektą iš šio langelio. Tada eiti į 2.</translation>
    </message>
    <message>
        <source>put any other on the list with its cost so far (what entering it costs added), reached from this cell. Then go to 2.</source>
        <translation>kiekvieną kitą įdėti į sąrašą su jo kaina iki šiol (pridėjus įėjimo į jį kainą) kaip pasiektą iš šio langelio. Tada eiti į 2.</translation>
    </message>
</context>
<context>
    <name>GenerateMazeDialog</name>
    <message>
        <source>Generate maze</source>
        <translation>Generuoti labirintą</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dydis</translation>
    </message>
    <message>
        <source>The width in cells, from 1 to 4000</source>
        <translation>Plotis langeliais, nuo 1 iki 4000</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>The height in cells, from 1 to 4000</source>
        <translation>Aukštis langeliais, nuo 1 iki 4000</translation>
    </message>
    <message>
        <source>Loops</source>
        <translation>Kilpos</translation>
    </message>
    <message>
        <source>The share of the walls left between rooms that are opened, which makes loops</source>
        <translation>Kokia dalis likusių sienų tarp kambarių atveriama – taip atsiranda kilpų</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Open spaces</source>
        <translation>Aikštelės</translation>
    </message>
    <message>
        <source>The share of the corners where four rooms meet that are opened into spaces three cells wide</source>
        <translation>Kokia dalis kampų, kuriuose susieina keturi kambariai, atveriama į trijų langelių pločio aikšteles</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Sėkla</translation>
    </message>
    <message>
        <source>A whole number from 0 to 18446744073709551615: the same seed, size and shares make the same maze</source>
        <translation>Sveikasis skaičius nuo 0 iki 18446744073709551615: ta pati sėkla, tas pats dydis ir tos pačios dalys duoda tą patį labirintą</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nauja</translation>
    </message>
    <message>
        <source>A new short seed, chosen at random</source>
        <translation>Nauja trumpa sėkla, parinkta atsitiktinai</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
</context>
<context>
    <name>KeyboardCursor</name>
    <message>
        <source>Maze</source>
        <translation>Labirintas</translation>
    </message>
    <message>
        <source>The maze, cell by cell. The arrow keys move the cell cursor. In the map editor Space turns the cell into a wall or back, and Shift with an arrow paints. While choosing, Enter picks the start or the destination.</source>
        <translation>Labirintas, langelis po langelio. Rodyklių klavišai perkelia langelio žymeklį. Labirinto redaktoriuje tarpo klavišas paverčia langelį siena arba vėl taku, o Shift su rodykle piešia. Renkantis pradžią ar tikslą, Enter pasirenka langelį.</translation>
    </message>
    <message>
        <source>start</source>
        <translation>pradžia</translation>
    </message>
    <message>
        <source>destination</source>
        <translation>tikslas</translation>
    </message>
    <message>
        <source>on the route</source>
        <translation>maršrute</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>siena</translation>
    </message>
    <message>
        <source>pathway</source>
        <translation>takas</translation>
    </message>
    <message>
        <source>column %1, row %2, %3</source>
        <translation>stulpelis %1, eilutė %2, %3</translation>
    </message>
    <message>
        <source>sand, a step onto it costs %1</source>
        <translation>smėlis, žingsnis į jį kainuoja %1</translation>
    </message>
    <message>
        <source>mud, a step onto it costs %1</source>
        <translation>purvas, žingsnis į jį kainuoja %1</translation>
    </message>
    <message>
        <source>water, a step onto it costs %1</source>
        <translation>vanduo, žingsnis į jį kainuoja %1</translation>
    </message>
</context>
<context>
    <name>LessonDetailsDialog</name>
    <message>
        <source>Save lesson</source>
        <translation>Įrašyti pamoką</translation>
    </message>
    <message>
        <source>The lesson keeps the maze, the last start and destination, the search method and its settings, the speeds and the views in use. Students who open it start where it starts.</source>
        <translation>Pamokoje išsaugomas labirintas, paskutinė pradžia ir tikslas, paieškos metodas ir jo nustatymai, greičiai ir įjungti rodiniai. Ją atidarę mokiniai pradeda ten, kur ji prasideda.</translation>
    </message>
    <message>
        <source>What the student is to do (optional)</source>
        <translation>Ką mokinys turi padaryti (nebūtina)</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Pavadinimas:</translation>
    </message>
    <message>
        <source>&amp;Instructions:</source>
        <translation>&amp;Nurodymai:</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>The lesson&apos;s &quot;%1&quot; is not text.</source>
        <translation>Pamokos „%1“ nėra tekstas.</translation>
    </message>
    <message>
        <source>The lesson&apos;s &quot;%1&quot; is not true or false.</source>
        <translation>Pamokos „%1“ nėra nei true, nei false.</translation>
    </message>
    <message>
        <source>The lesson&apos;s &quot;%1&quot; is not an object.</source>
        <translation>Pamokos „%1“ nėra objektas.</translation>
    </message>
    <message>
        <source>The lesson&apos;s &quot;%1&quot; is not a cell [x, y] of two whole numbers of at least 0.</source>
        <translation>Pamokos „%1“ nėra langelis [x, y] iš dviejų sveikųjų skaičių, ne mažesnių už 0.</translation>
    </message>
    <message>
        <source>The lesson&apos;s &quot;%1&quot; is not a whole number from %2 to %3.</source>
        <translation>Pamokos „%1“ nėra sveikasis skaičius nuo %2 iki %3.</translation>
    </message>
    <message>
        <source>The lesson&apos;s &quot;%1&quot; is longer than %2 characters.</source>
        <translation>Pamokos „%1“ ilgesnis nei %2 simbolių.</translation>
    </message>
    <message>
        <source>The lesson&apos;s &quot;generator&quot; has no &quot;seed&quot; of a whole number from 0 to %1.</source>
        <translation>Pamokos „generator“ neturi „seed“ – sveikojo skaičiaus nuo 0 iki %1.</translation>
    </message>
    <message>
        <source>The lesson&apos;s &quot;generator&quot; asks for %1 x %2 cells, more than a maze may hold.</source>
        <translation>Pamokos „generator“ prašo %1 x %2 langelių – daugiau, nei gali turėti labirintas.</translation>
    </message>
    <message>
        <source>The lesson&apos;s &quot;views&quot; is not a list of the views to show (%1).</source>
        <translation>Pamokos „views“ nėra rodomų rodinių sąrašas (%1).</translation>
    </message>
    <message>
        <source>The lesson&apos;s &quot;views&quot; names %1, which is no view; the views are %2.</source>
        <translation>Pamokos „views“ nurodo %1, bet tai ne rodinys; rodiniai yra %2.</translation>
    </message>
    <message>
        <source>The lesson has %1 bytes, more than a lesson may hold (%2 bytes).</source>
        <translation>Pamoka turi %1 baitų – daugiau, nei gali turėti pamoka (%2 baitų).</translation>
    </message>
    <message>
        <source>The file is not a lesson: its JSON text is broken at byte %1 (%2).</source>
        <translation>Failas nėra pamoka: jo JSON tekstas sugadintas ties %1 baitu (%2).</translation>
    </message>
    <message>
        <source>The file is not a lesson: its JSON text is not an object.</source>
        <translation>Failas nėra pamoka: jo JSON tekstas nėra objektas.</translation>
    </message>
    <message>
        <source>The file is not a Vantrell lesson: its &quot;format&quot; is not &quot;%1&quot;.</source>
        <translation>Failas nėra Vantrell pamoka: jo „format“ nėra „%1“.</translation>
    </message>
    <message>
        <source>The lesson&apos;s &quot;version&quot; is not a whole number of at least 1.</source>
        <translation>Pamokos „version“ nėra sveikasis skaičius, ne mažesnis už 1.</translation>
    </message>
    <message>
        <source>The lesson is of version %1; this program reads lessons up to version %2. A newer Vantrell opens it.</source>
        <translation>Pamokos versija yra %1; ši programa skaito pamokas iki %2 versijos. Ją atidarys naujesnė Vantrell.</translation>
    </message>
    <message>
        <source>The lesson holds no maze: it has no &quot;maze&quot;.</source>
        <translation>Pamokoje nėra labirinto: ji neturi „maze“.</translation>
    </message>
    <message>
        <source>The lesson has a &quot;start&quot; without a &quot;destination&quot;, or the other way round: give both or neither.</source>
        <translation>Pamoka turi „start“ be „destination“ arba atvirkščiai: nurodykite abu arba nė vieno.</translation>
    </message>
    <message>
        <source>The lesson&apos;s start (%1,%2) lies outside the part of its maze the search covers (columns 0 to %3, rows 0 to %4).</source>
        <translation>Pamokos pradžia (%1,%2) yra už labirinto dalies, kurią apima paieška (stulpeliai nuo 0 iki %3, eilutės nuo 0 iki %4).</translation>
    </message>
    <message>
        <source>The lesson&apos;s destination (%1,%2) lies outside the part of its maze the search covers (columns 0 to %3, rows 0 to %4).</source>
        <translation>Pamokos tikslas (%1,%2) yra už labirinto dalies, kurią apima paieška (stulpeliai nuo 0 iki %3, eilutės nuo 0 iki %4).</translation>
    </message>
    <message>
        <source>The lesson&apos;s start (%1,%2) is not a pathway cell of its maze.</source>
        <translation>Pamokos pradžia (%1,%2) nėra jos labirinto tako langelis.</translation>
    </message>
    <message>
        <source>The lesson&apos;s destination (%1,%2) is not a pathway cell of its maze.</source>
        <translation>Pamokos tikslas (%1,%2) nėra jos labirinto tako langelis.</translation>
    </message>
    <message>
        <source>a control character in a string, not written as an escape</source>
        <translation>valdymo simbolis eilutėje, neužrašytas kaip kaitos seka</translation>
    </message>
    <message>
        <source>a backslash followed by no escape JSON has</source>
        <translation>kairinis brūkšnys, po kurio nėra jokios JSON kaitos sekos</translation>
    </message>
    <message>
        <source>half of a surrogate pair without its other half</source>
        <translation>pakaitų poros pusė be kitos pusės</translation>
    </message>
    <message>
        <source>bytes that are not UTF-8</source>
        <translation>baitai, kurie nėra UTF-8</translation>
    </message>
    <message>
        <source>a number not written as JSON writes one</source>
        <translation>skaičius, užrašytas ne taip, kaip JSON rašo skaičius</translation>
    </message>
    <message>
        <source>a character JSON does not allow there</source>
        <translation>simbolis, kurio JSON toje vietoje neleidžia</translation>
    </message>
    <message>
        <source>The lesson&apos;s &quot;terrain&quot; is not a list of rows, each a string of one digit per cell.</source>
        <translation>Pamokos „terrain“ nėra eilučių sąrašas, kurio kiekviena eilutė – po vieną skaitmenį kiekvienam langeliui.</translation>
    </message>
    <message>
        <source>The lesson&apos;s &quot;terrain&quot; has %1 at cell %2,%3, which is no ground&apos;s cost (1 grass, 2 sand, 3 mud, 5 water).</source>
        <translation>Pamokos „terrain“ langelyje %2,%3 yra %1, o tai nėra jokio paviršiaus kaina (1 žolė, 2 smėlis, 3 purvas, 5 vanduo).</translation>
    </message>
    <message>
        <source>The lesson&apos;s &quot;method&quot; is none of &quot;dfs&quot;, &quot;bfs&quot;, &quot;greedy&quot;, &quot;astar&quot; and &quot;ucs&quot;.</source>
        <translation>Pamokos „method“ nėra nė vienas iš „dfs“, „bfs“, „greedy“, „astar“ ir „ucs“.</translation>
    </message>
    <message>
        <source>The lesson&apos;s &quot;terrain&quot; has %1 rows; its maze has %2.</source>
        <translation>Pamokos „terrain“ eilučių: %1, o jos labirinto – %2.</translation>
    </message>
    <message>
        <source>Row %1 of the lesson&apos;s &quot;terrain&quot; has %2 cells; its maze has %3 columns.</source>
        <translation>Pamokos „terrain“ %1 eilutėje langelių: %2, o jos labirinte stulpelių: %3.</translation>
    </message>
</context>
<context>
    <name>LessonFiles</name>
    <message>
        <source>The lesson %1 cannot be opened: %2</source>
        <translation>Pamokos %1 atidaryti nepavyko: %2</translation>
    </message>
    <message>
        <source>it has %1 bytes, more than a lesson may hold (%2 bytes).</source>
        <translation>ji turi %1 baitų – daugiau, nei gali turėti pamoka (%2 baitų).</translation>
    </message>
    <message>
        <source>its terrain does not fit its maze: %1.</source>
        <translation>jos vietovė netinka jos labirintui: %1.</translation>
    </message>
    <message>
        <source>there is not enough memory for its terrain.</source>
        <translation>jos vietovei nepakanka atminties.</translation>
    </message>
</context>
<context>
    <name>MazeEditor</name>
    <message>
        <source>generated, seed %1</source>
        <translation>sugeneruotas, sėkla %1</translation>
    </message>
    <message>
        <source>There is not enough memory for a maze of %1 x %2 cells.</source>
        <translation>Nepakanka atminties %1 x %2 langelių labirintui.</translation>
    </message>
    <message>
        <source>%1, edited</source>
        <translation>%1, pakeistas</translation>
    </message>
    <message>
        <source>drawn</source>
        <translation>nupieštas</translation>
    </message>
    <message>
        <source>&amp;Terrain</source>
        <translation>&amp;Vietovė</translation>
    </message>
    <message>
        <source>&amp;Wall</source>
        <translation>&amp;Siena</translation>
    </message>
    <message>
        <source>&amp;Grass</source>
        <translation>&amp;Žolė</translation>
    </message>
    <message>
        <source>&amp;Sand</source>
        <translation>Smė&amp;lis</translation>
    </message>
    <message>
        <source>&amp;Mud</source>
        <translation>&amp;Purvas</translation>
    </message>
    <message>
        <source>W&amp;ater</source>
        <translation>V&amp;anduo</translation>
    </message>
</context>
<context>
    <name>MazeEdits</name>
    <message>
        <source>There is not enough memory to take this step; the maze stays as it is.</source>
        <translation>Šiam veiksmui nepakanka atminties; labirintas lieka toks, koks buvo.</translation>
    </message>
</context>
<context>
    <name>MazeFiles</name>
    <message>
        <source>Maze TXT Files (*.txt)</source>
        <translation>Labirinto TXT failai (*.txt)</translation>
    </message>
    <message>
        <source>Export picture</source>
        <translation>Eksportuoti paveikslą</translation>
    </message>
    <message>
        <source>The maze is saved without its terrain: a maze file keeps only walls and pathways. The terrain is kept only in lessons (File → Save lesson…).</source>
        <translation>Labirintas įrašytas be vietovės: labirinto faile būna tik sienos ir takai. Vietovė išlieka tik pamokose (Failas → Įrašyti pamoką…).</translation>
    </message>
</context>
<context>
    <name>MazeText</name>
    <message>
        <source>Error: maze file is corrupted. Number of the rows does not match Y size of the maze.</source>
        <translation>Klaida: labirinto failas sugadintas. Eilučių skaičius nesutampa su labirinto aukščiu.</translation>
    </message>
    <message>
        <source>Error reading MAZE file.</source>
        <translation>Klaida skaitant labirinto failą.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value.</source>
        <translation>„%1“ nėra tinkamas sveikasis skaičius.</translation>
    </message>
    <message>
        <source>the file has %1 bytes, more than any maze this program can hold would fill (%2 bytes).</source>
        <translation>failo dydis – %1 B, daugiau, nei užimtų bet kuris labirintas, kurį ši programa gali talpinti (daugiausia %2 B).</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 ir %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 ir dar %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 rows could not be read whole: lines %2.</source>
        <translation>
            <numerusform>%1 eilutės nepavyko perskaityti visos: Nr. %2.</numerusform>
            <numerusform>%1 eilučių nepavyko perskaityti visų: Nr. %2.</numerusform>
            <numerusform>%1 eilučių nepavyko perskaityti visų: Nr. %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The maze file is empty.</source>
        <translation>Labirinto failas tuščias.</translation>
    </message>
    <message>
        <source>The maze is too large: %1 x %2 cells are more than this program can hold.</source>
        <translation>Labirintas per didelis: %1 x %2 langelių yra daugiau, nei ši programa gali talpinti.</translation>
    </message>
    <message>
        <source>There is not enough memory for a maze of %1 x %2 cells.</source>
        <translation>Nepakanka atminties %1 x %2 langelių labirintui.</translation>
    </message>
    <message>
        <source>The maze file is %1 text. This program reads maze files as 8-bit text only; save it as plain text (ASCII or UTF-8) and open it again.</source>
        <translation>Labirinto failas yra %1 tekstas. Ši programa skaito labirinto failus tik kaip 8 bitų tekstą; įrašykite jį kaip paprastą tekstą (ASCII arba UTF-8) ir atidarykite dar kartą.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a maze file: it holds binary data at byte %2.</source>
        <translation>„%1“ nėra labirinto failas: jame yra dvejetainių duomenų (baitas Nr. %2).</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>Cannot write file</source>
        <translation>Nepavyksta įrašyti failo</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG paveikslai (*.png)</translation>
    </message>
    <message>
        <source>JPEG pictures (*.jpg *.jpeg)</source>
        <translation>JPEG paveikslai (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP pictures (*.bmp)</source>
        <translation>BMP paveikslai (*.bmp)</translation>
    </message>
    <message>
        <source>a picture is written as PNG (.png), JPEG (.jpg) or another picture type, named by its extension.</source>
        <translation>paveikslas įrašomas kaip PNG (.png), JPEG (.jpg) ar kito tipo paveikslas, kurį nurodo failo plėtinys.</translation>
    </message>
</context>
<context>
    <name>PictureZoom</name>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Pa&amp;didinti</translation>
    </message>
    <message>
        <source>Zoom o&amp;ut</source>
        <translation>Su&amp;mažinti</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>Tikrasis d&amp;ydis</translation>
    </message>
</context>
<context>
    <name>RaceController</name>
    <message>
        <source>The maze has changed since this race: choose View → Race the methods to race on it as it is now.</source>
        <translation>Po šių lenktynių labirintas pasikeitė. Pasirinkite Rodinys → Metodų lenktynės, kad metodai lenktyniautų dabartiniame labirinte.</translation>
    </message>
    <message>
        <source>The start or the destination has changed since this race: choose View → Race the methods to race between them.</source>
        <translation>Po šių lenktynių pasikeitė pradžia arba tikslas. Pasirinkite Rodinys → Metodų lenktynės, kad metodai lenktyniautų tarp jų.</translation>
    </message>
</context>
<context>
    <name>RaceWindow</name>
    <message>
        <source>Race the methods</source>
        <translation>Metodų lenktynės</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauzė</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>&amp;Žingsnis</translation>
    </message>
    <message>
        <source>Step &amp;back</source>
        <translation>Žingsnis &amp;atgal</translation>
    </message>
    <message>
        <source>S&amp;kip to the end</source>
        <translation>Pereiti į pa&amp;baigą</translation>
    </message>
    <message>
        <source>%1
Distance ordering: %2, loop elimination: %3</source>
        <translation>%1
Rikiavimas pagal atstumą: %2, kilpų šalinimas: %3</translation>
    </message>
    <message>
        <source>on</source>
        <translation>įjungtas</translation>
    </message>
    <message>
        <source>off</source>
        <translation>išjungtas</translation>
    </message>
    <message>
        <source>First to the destination, at step %1.</source>
        <translation>Pirmoji pasiekė tikslą, %1 žingsnyje.</translation>
    </message>
    <message>
        <source>First to the destination, at step %1, tied with %2.</source>
        <translation>Pirmoji pasiekė tikslą, %1 žingsnyje, lygiai su: %2.</translation>
    </message>
    <message>
        <source>Reached the destination at step %1.</source>
        <translation>Tikslą pasiekė %1 žingsnyje.</translation>
    </message>
    <message>
        <source>No route: it searched every cell it could reach and ended at step %1.</source>
        <translation>Maršruto nėra: paieška peržiūrėjo visus pasiekiamus langelius ir baigėsi %1 žingsnyje.</translation>
    </message>
    <message numerus="yes">
        <source>Its route, in red: %1 moves.</source>
        <translation>
            <numerusform>Maršrutas (raudonas): %1 žingsnis.</numerusform>
            <numerusform>Maršrutas (raudonas): %1 žingsniai.</numerusform>
            <numerusform>Maršrutas (raudonas): %1 žingsnių.</numerusform>
        </translation>
    </message>
    <message>
        <source>Done at step %1; it waits for the others.</source>
        <translation>Baigė %1 žingsnyje ir laukia kitų.</translation>
    </message>
    <message>
        <source>Race step %1 of %2: every method has finished.</source>
        <translation>Lenktynių žingsnis %1 iš %2: visi metodai baigė.</translation>
    </message>
    <message>
        <source>Race step %1 of %2</source>
        <translation>Lenktynių žingsnis %1 iš %2</translation>
    </message>
</context>
<context>
    <name>ReplayLegend</name>
    <message>
        <source>Steps: </source>
        <translation>Žingsniai: </translation>
    </message>
    <message>
        <source>on the path</source>
        <translation>kelyje</translation>
    </message>
    <message>
        <source>backed out of</source>
        <translation>aklavietės</translation>
    </message>
    <message>
        <source>Entered: </source>
        <translation>Aplankyta: </translation>
    </message>
    <message>
        <source>Back: </source>
        <translation>Atgal: </translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>laukiantys</translation>
    </message>
    <message>
        <source>expanded</source>
        <translation>išskleisti</translation>
    </message>
    <message>
        <source>Cost so far: </source>
        <translation>Kaina iki šiol: </translation>
    </message>
</context>
<context>
    <name>SearchExplanation</name>
    <message>
        <source>left</source>
        <translation>kairėn</translation>
    </message>
    <message>
        <source>up</source>
        <translation>aukštyn</translation>
    </message>
    <message>
        <source>right</source>
        <translation>dešinėn</translation>
    </message>
    <message>
        <source>down</source>
        <translation>žemyn</translation>
    </message>
    <message>
        <source>%1,%2</source>
        <extracomment>a cell: %1 its column, %2 its row. The one way every text, list and worksheet names a cell; lists join cells with &quot;, &quot;, so the pattern must not read as a decimal number.</extracomment>
        <translation>(%1; %2)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>the last two items of a list</extracomment>
        <translation>%1 ir %2</translation>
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
        <translation>%1 – kelyje</translation>
    </message>
    <message>
        <source>%1 are on the path</source>
        <translation>%1 – kelyje</translation>
    </message>
    <message>
        <source>%1 is a dead end</source>
        <translation>%1 – aklavietė</translation>
    </message>
    <message>
        <source>%1 are dead ends</source>
        <translation>%1 – aklavietės</translation>
    </message>
    <message>
        <source>%1 is a wall</source>
        <translation>%1 – siena</translation>
    </message>
    <message>
        <source>%1 are walls</source>
        <translation>%1 – sienos</translation>
    </message>
    <message>
        <source>%1 is blocked by the value %2</source>
        <translation>%1 – užblokuota reikšme %2</translation>
    </message>
    <message>
        <source>%1 are blocked by the value %2</source>
        <translation>%1 – užblokuotos reikšme %2</translation>
    </message>
    <message>
        <source>%1 is outside the searched area</source>
        <translation>%1 – už paieškos srities ribų</translation>
    </message>
    <message>
        <source>%1 are outside the searched area</source>
        <translation>%1 – už paieškos srities ribų</translation>
    </message>
    <message>
        <source>%1 is outside the maze</source>
        <translation>%1 – už labirinto ribų</translation>
    </message>
    <message>
        <source>%1 are outside the maze</source>
        <translation>%1 – už labirinto ribų</translation>
    </message>
    <message>
        <source>Started at %1; the destination is %2.</source>
        <translation>Pradėta nuo %1; tikslas – %2.</translation>
    </message>
    <message>
        <source>Started at %1, which is the destination: the route has no moves.</source>
        <translation>Pradėta nuo %1, o tai ir yra tikslas: maršrute nėra nė vieno žingsnio.</translation>
    </message>
    <message>
        <source>Entered %1 from %2: %3 is the move nearest the destination.</source>
        <translation>Įeita į %1 iš %2: kryptis %3 veda arčiausiai tikslo.</translation>
    </message>
    <message>
        <source>Entered %1 from %2: %3 is the nearest open move to the destination.</source>
        <translation>Įeita į %1 iš %2: kryptis %3 – atvira kryptis, vedanti arčiausiai tikslo.</translation>
    </message>
    <message>
        <source>Entered %1 from %2: %3 is the next open move in order of distance to the destination.</source>
        <translation>Įeita į %1 iš %2: kryptis %3 – kita atvira kryptis pagal atstumą iki tikslo.</translation>
    </message>
    <message>
        <source>Entered %1 from %2: %3 is the first open move in the order %4.</source>
        <translation>Įeita į %1 iš %2: kryptis %3 – pirmoji atvira, bandant tvarka %4.</translation>
    </message>
    <message>
        <source>Entered %1 from %2: %3 is the next open move in the order %4.</source>
        <translation>Įeita į %1 iš %2: kryptis %3 – kita atvira, bandant tvarka %4.</translation>
    </message>
    <message>
        <source>Entered %1 from %2, moving %3.</source>
        <translation>Įeita į %1 iš %2, judant %3.</translation>
    </message>
    <message>
        <source>Skipped: %1.</source>
        <translation>Praleista: %1.</translation>
    </message>
    <message numerus="yes">
        <source>This is the destination: the route has %1 moves.</source>
        <translation>
            <numerusform>Tai tikslas: maršrutą sudaro %1 žingsnis.</numerusform>
            <numerusform>Tai tikslas: maršrutą sudaro %1 žingsniai.</numerusform>
            <numerusform>Tai tikslas: maršrutą sudaro %1 žingsnių.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is a dead end: %2. Back to %3.</source>
        <translation>%1 – aklavietė: %2. Grįžtama į %3.</translation>
    </message>
    <message>
        <source>%1 is a dead end. Back to %2.</source>
        <translation>%1 – aklavietė. Grįžtama į %2.</translation>
    </message>
    <message>
        <source>The start %1 is a dead end: %2. There is no route to the destination.</source>
        <translation>Pradžia %1 – aklavietė: %2. Maršruto iki tikslo nėra.</translation>
    </message>
    <message>
        <source>The start %1 is a dead end. There is no route to the destination.</source>
        <translation>Pradžia %1 – aklavietė. Maršruto iki tikslo nėra.</translation>
    </message>
    <message>
        <source>Loop elimination finds no detour to cut out.</source>
        <translation>Kilpų šalinimas neranda aplinkkelio, kurį būtų galima iškirpti.</translation>
    </message>
    <message numerus="yes">
        <source>Loop elimination, pass %1: %2 is next to %3, so the %4 cells between are cut out.</source>
        <translation>
            <numerusform>Kilpų šalinimas, perėjimas %1: %2 yra šalia %3, todėl %4 langelis tarp jų iškerpamas.</numerusform>
            <numerusform>Kilpų šalinimas, perėjimas %1: %2 yra šalia %3, todėl %4 langeliai tarp jų iškerpami.</numerusform>
            <numerusform>Kilpų šalinimas, perėjimas %1: %2 yra šalia %3, todėl %4 langelių tarp jų iškerpama.</numerusform>
        </translation>
    </message>
    <message>
        <source>Loop elimination, pass %1: %2 detours are cut out, %3 cells in all: %4.</source>
        <translation>Kilpų šalinimas, perėjimas %1: iškerpama aplinkkelių – %2, iš viso langelių – %3: %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is next to %2 (%3 cells between)</source>
        <translation>
            <numerusform>%1 yra šalia %2 (tarp jų %3 langelis)</numerusform>
            <numerusform>%1 yra šalia %2 (tarp jų %3 langeliai)</numerusform>
            <numerusform>%1 yra šalia %2 (tarp jų %3 langelių)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Loop elimination, pass %1 cuts out nothing more: the route has %2 moves.</source>
        <translation>
            <numerusform>Kilpų šalinimas, perėjimas %1: nieko nebeiškerpama; maršrutą sudaro %2 žingsnis.</numerusform>
            <numerusform>Kilpų šalinimas, perėjimas %1: nieko nebeiškerpama; maršrutą sudaro %2 žingsniai.</numerusform>
            <numerusform>Kilpų šalinimas, perėjimas %1: nieko nebeiškerpama; maršrutą sudaro %2 žingsnių.</numerusform>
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
        <translation>Įdėti pradžią į kelią; ji yra kelio galas.</translation>
    </message>
    <message>
        <source>If the head is the destination, stop: the path is the route.</source>
        <translation>Jei kelio galas yra tikslas, sustoti: kelias ir yra maršrutas.</translation>
    </message>
    <message>
        <source>Try the head&apos;s next move in that order.</source>
        <translation>Bandyti kitą kelio galo kryptį šia tvarka.</translation>
    </message>
    <message>
        <source>Try the head&apos;s next move in the order left, up, right, down.</source>
        <translation>Bandyti kitą kelio galo kryptį tvarka kairėn, aukštyn, dešinėn, žemyn.</translation>
    </message>
    <message>
        <source>Skip it if its cell is a wall or outside the searched area.</source>
        <translation>Praleisti ją, jei jos langelis yra siena arba už paieškos srities ribų.</translation>
    </message>
    <message>
        <source>Skip it if its cell is on the path or a dead end.</source>
        <translation>Praleisti ją, jei jos langelis yra kelyje arba yra aklavietė.</translation>
    </message>
    <message>
        <source>Otherwise enter its cell, which becomes the head, and go to %1.</source>
        <translation>Kitaip įeiti į jos langelį, kuris tampa kelio galu, ir eiti į %1.</translation>
    </message>
    <message>
        <source>When no move is left, the head is a dead end:</source>
        <translation>Kai nebelieka krypčių, kelio galas yra aklavietė:</translation>
    </message>
    <message>
        <source>if the head is the start, stop: there is no route;</source>
        <translation>jei kelio galas yra pradžia, sustoti: maršruto nėra;</translation>
    </message>
    <message>
        <source>otherwise back out of it to the cell before, and go to %1.</source>
        <translation>kitaip grįžti iš jo į ankstesnį langelį ir eiti į %1.</translation>
    </message>
    <message>
        <source>Loop elimination, one pass: wherever a later cell of the route is next to an earlier one, cut out the cells between.</source>
        <translation>Kilpų šalinimas, vienas perėjimas: kur tik vėlesnis maršruto langelis yra šalia ankstesnio, iškirpti langelius tarp jų.</translation>
    </message>
    <message>
        <source>Repeat the pass until it cuts out nothing.</source>
        <translation>Kartoti perėjimą, kol jis nieko nebeiškerpa.</translation>
    </message>
    <message>
        <source>%1: still to try</source>
        <translation>%1: dar bus bandoma</translation>
    </message>
    <message>
        <source>%1: taken</source>
        <translation>%1: pasirinkta</translation>
    </message>
    <message>
        <source>%1: taken, a dead end</source>
        <translation>%1: pasirinkta, aklavietė</translation>
    </message>
    <message>
        <source>%1: on the path</source>
        <translation>%1: kelyje</translation>
    </message>
    <message>
        <source>%1: a dead end</source>
        <translation>%1: aklavietė</translation>
    </message>
    <message>
        <source>%1: a wall</source>
        <translation>%1: siena</translation>
    </message>
    <message>
        <source>%1: blocked by the value %2</source>
        <translation>%1: užblokuota reikšme %2</translation>
    </message>
    <message>
        <source>%1: outside the searched area</source>
        <translation>%1: už paieškos srities ribų</translation>
    </message>
    <message>
        <source>%1: outside the maze</source>
        <translation>%1: už labirinto ribų</translation>
    </message>
    <message>
        <source>Entered %1 from %2: %3 is the only open move.</source>
        <translation>Įeita į %1 iš %2: kryptis %3 – vienintelė atvira kryptis.</translation>
    </message>
    <message>
        <source>Entered %1 from %2: %3 is the only open move left.</source>
        <translation>Įeita į %1 iš %2: kryptis %3 – vienintelė likusi atvira kryptis.</translation>
    </message>
    <message>
        <source>Entered %1 from %2: %3 are equally near the destination; %4 comes first in the order %5.</source>
        <extracomment>%3 the equally near moves (&quot;down and right&quot;), %4 the one taken, %5 the order of ties</extracomment>
        <translation>Įeita į %1 iš %2: kryptys %3 veda vienodai arti tikslo; tvarka %5 pirmiau eina %4.</translation>
    </message>
    <message>
        <source>Entered %1 from %2: of the open moves left, %3 are equally near the destination; %4 comes first in the order %5.</source>
        <extracomment>after backing out: %3 the equally near moves still open, %4 the one taken, %5 the order of ties</extracomment>
        <translation>Įeita į %1 iš %2: iš likusių atvirų krypčių %3 veda vienodai arti tikslo; tvarka %5 pirmiau eina %4.</translation>
    </message>
    <message>
        <source>Order the head&apos;s four moves by how near their cells are to the destination, nearest first; moves equally near go in the order down, right, up, left.</source>
        <translation>Surikiuoti keturias kelio galo kryptis pagal tai, kaip arti tikslo yra jų langeliai, – pirmiausia artimiausią; vienodai arti vedančias – tvarka žemyn, dešinėn, aukštyn, kairėn.</translation>
    </message>
    <message>
        <source>The depth-first search ignores what the ground costs: a move onto water counts as one onto grass.</source>
        <translation>Paieška į gylį nepaiso langelių kainos: ėjimas į vandenį skaičiuojamas kaip ėjimas į žolę.</translation>
    </message>
</context>
<context>
    <name>SearchMessages</name>
    <message>
        <source>The path length to the destination = </source>
        <translation>Maršruto iki tikslo ilgis = </translation>
    </message>
    <message>
        <source>The path to the destination does not exist.</source>
        <translation>Maršruto iki tikslo nėra.</translation>
    </message>
    <message>
        <source>Error: path length exceeded 16384 (size of the memory array).</source>
        <translation>Klaida: maršruto ilgis viršijo 16384 (atminties masyvo dydį).</translation>
    </message>
</context>
<context>
    <name>SearchMethod</name>
    <message>
        <source>Depth-first with backtracking</source>
        <translation>Paieška į gylį su grįžimu</translation>
    </message>
    <message>
        <source>Breadth-first</source>
        <translation>Paieška į plotį</translation>
    </message>
    <message>
        <source>Greedy best-first</source>
        <translation>Godžioji paieška</translation>
    </message>
    <message>
        <source>A*</source>
        <translation>A*</translation>
    </message>
    <message>
        <source>Uniform cost</source>
        <translation>Vienodos kainos paieška</translation>
    </message>
</context>
<context>
    <name>SearchPrediction</name>
    <message>
        <source>seed %1</source>
        <translation>sėkla %1</translation>
    </message>
    <message>
        <source>Click the cell framed in green, or press Space, to go on.</source>
        <translation>Spustelėkite žaliai apvestą langelį arba paspauskite tarpo klavišą, kad tęstumėte.</translation>
    </message>
    <message>
        <source>%1 is a wall: the search only takes pathway cells. Not counted; try again.</source>
        <translation>%1 yra siena: paieška eina tik takų langeliais. Neįskaitoma; bandykite dar kartą.</translation>
    </message>
    <message>
        <source>%1 is not one of the outlined cells, nor beside one. Not counted; try again.</source>
        <translation>%1 nėra nė vienas iš apvestų langelių ir nėra šalia jų. Neįskaitoma; bandykite dar kartą.</translation>
    </message>
    <message>
        <source>%1 is too far from the cells the search can take now. Not counted; try again.</source>
        <translation>%1 per toli nuo langelių, kuriuos paieška dabar gali pasirinkti. Neįskaitoma; bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Outline a cell with the arrow keys first, then press Enter.</source>
        <translation>Pirmiausia rodyklių klavišais apveskite langelį, tada paspauskite Enter.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nėra</translation>
    </message>
    <message>
        <source>distance ordering %1, loop elimination %2</source>
        <translation>rikiavimas pagal atstumą %1, kilpų šalinimas %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>įjungtas</translation>
    </message>
    <message>
        <source>off</source>
        <translation>išjungtas</translation>
    </message>
    <message>
        <source>Method: %1</source>
        <translation>Metodas: %1</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <translation>Nustatymai: %1</translation>
    </message>
    <message>
        <source>Maze generated from seed %1</source>
        <translation>Labirintas sugeneruotas iš sėklos %1</translation>
    </message>
    <message>
        <source>Your move: click the cell the search takes next.</source>
        <translation>Jūsų eilė: spustelėkite langelį, kurį paieška pasirinks kitu žingsniu.</translation>
    </message>
    <message>
        <source>Not this one: the search takes %1.</source>
        <translation>Ne šis: paieška pasirenka %1.</translation>
    </message>
    <message>
        <source>Click it or press Space to go on.</source>
        <translation>Spustelėkite jį arba paspauskite tarpo klavišą, kad tęstumėte.</translation>
    </message>
    <message>
        <source>Right: %1 of %2</source>
        <translation>Teisingai: %1 iš %2</translation>
    </message>
    <message>
        <source>Exercise over: %1 of %2 answered right.</source>
        <translation>Pratimas baigtas: teisingų atsakymų – %1 iš %2.</translation>
    </message>
    <message>
        <source>Right: the search takes %1.</source>
        <translation>Teisingai: paieška pasirenka %1.</translation>
    </message>
    <message>
        <source>Ties: of moves equally near the destination, the search takes the first in the order %1.</source>
        <translation>Lygiosios: iš krypčių, vedančių vienodai arti tikslo, paieška pasirenka pirmąją tvarka %1.</translation>
    </message>
    <message>
        <source>Ties: of cells equally near the destination, the search takes the one that joined the list first.</source>
        <translation>Lygiosios: iš langelių, esančių vienodai arti tikslo, paieška pasirenka tą, kuris įdėtas į sąrašą anksčiausiai.</translation>
    </message>
    <message>
        <source>Ties: of cells with the same sum, the search takes the one that joined the list first.</source>
        <translation>Lygiosios: iš langelių su vienoda suma paieška pasirenka tą, kuris įdėtas į sąrašą anksčiausiai.</translation>
    </message>
    <message>
        <source>%1 is as near as %2; the tie goes to %2: %3 comes before %4 in the order %5.</source>
        <translation>%1 yra tiek pat arti kaip %2; esant lygiosioms pasirenkamas %2: tvarka %5 kryptis %3 eina prieš kryptį %4.</translation>
    </message>
    <message>
        <source>%1 is as near as %2; the tie goes to %2, which joined the list first.</source>
        <translation>%1 yra tiek pat arti kaip %2; esant lygiosioms pasirenkamas %2, nes jis įdėtas į sąrašą anksčiau.</translation>
    </message>
    <message>
        <source>%1 has the same sum as %2; the tie goes to %2, which joined the list first.</source>
        <translation>%1 turi tokią pat sumą kaip %2; esant lygiosioms pasirenkamas %2, nes jis įdėtas į sąrašą anksčiau.</translation>
    </message>
    <message>
        <source>Outlined: %1.</source>
        <translation>Pažymėtas: %1.</translation>
    </message>
    <message>
        <source>Copy score</source>
        <translation>Kopijuoti rezultatą</translation>
    </message>
    <message>
        <source>Your name, to go with the score (optional):</source>
        <translation>Jūsų vardas prie rezultato (nebūtina):</translation>
    </message>
    <message>
        <source>Ties: of cells with the same cost from the start, the search takes the one that joined the list first.</source>
        <translation>Lygiosios: iš langelių su vienoda kaina nuo pradžios paieška pasirenka tą, kuris įdėtas į sąrašą anksčiausiai.</translation>
    </message>
    <message>
        <source>%1 has the same cost as %2; the tie goes to %2, which joined the list first.</source>
        <translation>%1 turi tokią pat kainą kaip %2; esant lygiosioms pasirenkamas %2, nes jis įdėtas į sąrašą anksčiau.</translation>
    </message>
</context>
<context>
    <name>SearchReport</name>
    <message>
        <source>on</source>
        <extracomment>a setting of the search, switched on or off</extracomment>
        <translation>įj.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>išj.</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>the search in use in the report&apos;s table</extracomment>
        <translation>taip</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>the two settings, distance ordering and loop elimination, each on or off</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no route</source>
        <translation>maršruto nėra</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Naudojama</translation>
    </message>
    <message>
        <source>Distance ordering</source>
        <translation>Rikiavimas pagal atstumą</translation>
    </message>
    <message>
        <source>Loop elimination</source>
        <translation>Kilpų šalinimas</translation>
    </message>
    <message>
        <source>Route length</source>
        <translation>Maršruto ilgis</translation>
    </message>
    <message>
        <source>Cells entered</source>
        <translation>Aplankyta langelių</translation>
    </message>
    <message>
        <source>Steps back</source>
        <translation>Žingsnių atgal</translation>
    </message>
    <message>
        <source>Longer than shortest</source>
        <translation>Ilgesnis už trumpiausią</translation>
    </message>
    <message>
        <source>Maze: %1   Start: %2   Destination: %3</source>
        <translation>Labirintas: %1   Pradžia: %2   Tikslas: %3</translation>
    </message>
    <message>
        <source>The search is being replayed: its figures follow when the replay ends.</source>
        <translation>Paieška dabar rodoma: jos skaičiai bus parodyti, kai rodymas baigsis.</translation>
    </message>
    <message>
        <source>The maze has changed since this search: these figures belong to the maze as it was. Search again for figures of the maze as it is.</source>
        <translation>Po šios paieškos labirintas pasikeitė: šie skaičiai atitinka ankstesnį labirintą. Ieškokite dar kartą, kad gautumėte dabartinio labirinto skaičius.</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodas</translation>
    </message>
    <message>
        <source>Cells expanded</source>
        <translation>Išskleista langelių</translation>
    </message>
    <message>
        <source>Most waiting</source>
        <translation>Daugiausia laukiančių</translation>
    </message>
    <message>
        <source>Maze</source>
        <translation>Labirintas</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Pradžia</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Tikslas</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Pastaba</translation>
    </message>
    <message>
        <source>Shortest route</source>
        <translation>Trumpiausias maršrutas</translation>
    </message>
    <message>
        <source>Route cost</source>
        <translation>Maršruto kaina</translation>
    </message>
    <message>
        <source>Cost above cheapest</source>
        <translation>Brangesnis už pigiausią</translation>
    </message>
    <message>
        <source>Cheapest route: cost %1</source>
        <extracomment>the least any route from the start to the destination costs, beside the shortest route&apos;s moves</extracomment>
        <translation>Pigiausias maršrutas: kaina %1</translation>
    </message>
    <message>
        <source>Cheapest route</source>
        <translation>Pigiausias maršrutas</translation>
    </message>
</context>
<context>
    <name>SearchReportDialog</name>
    <message>
        <source>Search report</source>
        <translation>Paieškos ataskaita</translation>
    </message>
    <message>
        <source>Choose a start and a destination in Mode → Vantrell: the four settings of the search are compared here.</source>
        <translation>Pasirinkite pradžią ir tikslą meniu „Režimas → Vantrell“: čia palyginami keturi paieškos nustatymai.</translation>
    </message>
    <message>
        <source>The last search under each of the four settings; the row of the settings in use is in bold.</source>
        <translation>Paskutinė paieška su kiekvienu iš keturių nustatymų; naudojamų nustatymų eilutė paryškinta.</translation>
    </message>
    <message numerus="yes">
        <source>Shortest route: %1 moves</source>
        <translation>
            <numerusform>Trumpiausias maršrutas: %1 žingsnis</numerusform>
            <numerusform>Trumpiausias maršrutas: %1 žingsniai</numerusform>
            <numerusform>Trumpiausias maršrutas: %1 žingsnių</numerusform>
        </translation>
    </message>
    <message>
        <source>No route exists between the start and the destination.</source>
        <translation>Tarp pradžios ir tikslo maršruto nėra.</translation>
    </message>
    <message>
        <source>The five search methods on the same maze, start and destination; the row of the method in use is in bold.</source>
        <translation>Penki paieškos metodai tame pačiame labirinte su ta pačia pradžia ir tikslu; naudojamasis paryškintas.</translation>
    </message>
</context>
<context>
    <name>SearchSteps</name>
    <message>
        <source>The maze has changed since the last search. Choose a start and a destination again to see the steps of a search on it.</source>
        <translation>Po paskutinės paieškos labirintas pasikeitė. Vėl pasirinkite pradžią ir tikslą, kad pamatytumėte paieškos jame žingsnius.</translation>
    </message>
</context>
<context>
    <name>SearchStepsWindow</name>
    <message>
        <source>Search steps</source>
        <translation>Paieškos žingsniai</translation>
    </message>
    <message>
        <source>The method</source>
        <translation>Metodas</translation>
    </message>
    <message>
        <source>The stack (the head on top)</source>
        <translation>Dėklas (kelio galas viršuje)</translation>
    </message>
    <message>
        <source>Choose a start and a destination in Mode → Vantrell: each step of the search is explained here.</source>
        <translation>Pasirinkite pradžią ir tikslą meniu „Režimas → Vantrell“: čia paaiškinamas kiekvienas paieškos žingsnis.</translation>
    </message>
    <message>
        <source>The search is about to start.</source>
        <translation>Paieška tuoj prasidės.</translation>
    </message>
    <message>
        <source>Step %1 of %2    Stack depth: %5
Cells entered: %3    Steps back: %4</source>
        <translation>Žingsnis %1 iš %2    Dėklo gylis: %5
Aplankyta langelių: %3    Žingsnių atgal: %4</translation>
    </message>
    <message>
        <source>The queue (the next on top)</source>
        <translation>Eilė (kitas viršuje)</translation>
    </message>
    <message>
        <source>The list (the next on top)</source>
        <translation>Sąrašas (kitas viršuje)</translation>
    </message>
    <message>
        <source>%1   the next</source>
        <translation>%1   kitas</translation>
    </message>
    <message>
        <source>Step %1 of %2    Waiting: %4
Cells expanded: %3</source>
        <translation>Žingsnis %1 iš %2    Laukia: %4
Išskleista langelių: %3</translation>
    </message>
    <message>
        <source>%1   the start, the head</source>
        <translation>%1   pradžia, kelio galas</translation>
    </message>
    <message>
        <source>%1   the head</source>
        <translation>%1   kelio galas</translation>
    </message>
    <message>
        <source>%1   the start</source>
        <translation>%1   pradžia</translation>
    </message>
    <message>
        <source>      %1. %2</source>
        <translation>      %1. %2</translation>
    </message>
    <message>
        <source>The queue (by cell, until you answer)</source>
        <translation>Eilė (pagal langelius, kol atsakysite)</translation>
    </message>
    <message>
        <source>The list (by cell, until you answer)</source>
        <translation>Sąrašas (pagal langelius, kol atsakysite)</translation>
    </message>
</context>
<context>
    <name>TApieForma</name>
    <message>
        <source>About</source>
        <translation>Apie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Vantrell v.1.1</source>
        <translation>Vantrell v.1.1</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>El. p.:</translation>
    </message>
    <message>
        <source>Path finding algorithms are used for robotic navigation, route optimization and other applications.</source>
        <translation>Kelio paieškos algoritmai naudojami robotų navigacijai, maršrutams optimizuoti ir kitur.</translation>
    </message>
    <message>
        <source>The program demonstrates Vantrell. It uses Depth-First Search algorithm with Backtracking and has two optional heuristic optimizations: Least Square Method for direction estimation at every search tree node and elimination of small loops.</source>
        <translation>Programa demonstruoja Vantrell. Ji naudoja paieškos į gylį su grįžimu algoritmą ir turi du pasirenkamus euristinius patobulinimus: mažiausiųjų kvadratų metodą krypčiai įvertinti kiekvienoje paieškos medžio viršūnėje ir mažų kilpų šalinimą.</translation>
    </message>
    <message>
        <source>Unable to start mail client.</source>
        <translation>Nepavyksta paleisti el. pašto programos.</translation>
    </message>
    <message>
        <source>Unable to start web browser.</source>
        <translation>Nepavyksta paleisti žiniatinklio naršyklės.</translation>
    </message>
    <message>
        <source>MAZE ROUTE FINDER</source>
        <translation>MARŠRUTO PAIEŠKA LABIRINTE</translation>
    </message>
</context>
<context>
    <name>TNustatymaiForm</name>
    <message>
        <source>Program settings</source>
        <translation>Programos nustatymai</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Animacijos greitis</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Movement speed</source>
        <translation>Judėjimo greitis</translation>
    </message>
    <message>
        <source>Use apriori knowledge about final destination point</source>
        <translation>Naudoti išankstines žinias apie tikslo vietą</translation>
    </message>
    <message>
        <source>Applies to the depth-first search with backtracking: its moves are tried nearest the destination first.</source>
        <translation>Taikoma paieškai į gylį su grįžimu: pirmiausia bandomos arčiausiai tikslo vedančios kryptys.</translation>
    </message>
    <message>
        <source>Use elimination of small loops in the path</source>
        <translation>Šalinti mažas maršruto kilpas</translation>
    </message>
    <message>
        <source>Applies to the depth-first search with backtracking: detours are cut out of the route it finds.</source>
        <translation>Taikoma paieškai į gylį su grįžimu: iš rasto maršruto iškerpami aplinkkeliai.</translation>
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
        <translation>&amp;Failas</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Taisa</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Režimas</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Parinktys</translation>
    </message>
    <message>
        <source>Search &amp;method</source>
        <translation>Paieškos &amp;metodas</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>R&amp;odinys</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ž&amp;inynas</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Naujas</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Atidaryti</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Į&amp;rašyti</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Baigti</translation>
    </message>
    <message>
        <source>&amp;Generate maze…</source>
        <translation>&amp;Generuoti labirintą…</translation>
    </message>
    <message>
        <source>&amp;Print worksheet…</source>
        <translation>&amp;Spausdinti užduočių lapą…</translation>
    </message>
    <message>
        <source>&amp;Export picture…</source>
        <translation>&amp;Eksportuoti paveikslą…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Atšaukti</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Pakartoti</translation>
    </message>
    <message>
        <source>&amp;Vantrell </source>
        <translation>&amp;Vantrell </translation>
    </message>
    <message>
        <source>&amp;Map editor</source>
        <translation>&amp;Labirinto redaktorius</translation>
    </message>
    <message>
        <source>Show the &amp;search</source>
        <translation>&amp;Rodyti paiešką</translation>
    </message>
    <message>
        <source>Show the s&amp;hortest route</source>
        <translation>Rodyti &amp;trumpiausią maršrutą</translation>
    </message>
    <message>
        <source>&amp;Number the cells</source>
        <translation>&amp;Numeruoti langelius</translation>
    </message>
    <message>
        <source>Search &amp;report</source>
        <translation>Paieškos atas&amp;kaita</translation>
    </message>
    <message>
        <source>&amp;Depth-first with backtracking</source>
        <translation>&amp;Paieška į gylį su grįžimu</translation>
    </message>
    <message>
        <source>&amp;Breadth-first</source>
        <translation>Paieška į p&amp;lotį</translation>
    </message>
    <message>
        <source>&amp;Greedy best-first</source>
        <translation>&amp;Godžioji paieška</translation>
    </message>
    <message>
        <source>&amp;A*</source>
        <translation>&amp;A*</translation>
    </message>
    <message>
        <source>Search st&amp;eps</source>
        <translation>Paieškos ž&amp;ingsniai</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauzė</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>&amp;Žingsnis</translation>
    </message>
    <message>
        <source>Step &amp;back</source>
        <translation>Žingsnis &amp;atgal</translation>
    </message>
    <message>
        <source>S&amp;kip to the end</source>
        <translation>Pereiti į pa&amp;baigą</translation>
    </message>
    <message>
        <source>&amp;Program settings</source>
        <translation>&amp;Programos nustatymai</translation>
    </message>
    <message>
        <source>&amp;Texture settings</source>
        <translation>&amp;Tekstūrų nustatymai</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Apie</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atidaryti</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Įrašyti kaip</translation>
    </message>
    <message>
        <source>Please choose the starting position.</source>
        <translation>Pasirinkite pradžios vietą.</translation>
    </message>
    <message>
        <source>Please choose the final destination.</source>
        <translation>Pasirinkite tikslą.</translation>
    </message>
    <message>
        <source>Step back</source>
        <extracomment>its button in the steps window, where four share a narrow row</extracomment>
        <translation>Atgal</translation>
    </message>
    <message>
        <source>Skip to the end</source>
        <extracomment>its button in the steps window, where four share a narrow row</extracomment>
        <translation>Į pabaigą</translation>
    </message>
    <message>
        <source>Pre&amp;dict the search</source>
        <translation>Nu&amp;spėti paiešką</translation>
    </message>
    <message>
        <source>&amp;Outline the candidates</source>
        <translation>Apvesti galimus &amp;langelius</translation>
    </message>
    <message>
        <source>&amp;Copy score</source>
        <translation>&amp;Kopijuoti rezultatą</translation>
    </message>
    <message>
        <source>Save &amp;lesson…</source>
        <translation>Įrašyti &amp;pamoką…</translation>
    </message>
    <message>
        <source>Search &amp;again</source>
        <translation>&amp;Ieškoti dar kartą</translation>
    </message>
    <message>
        <source>Vantrell lessons (*.vlesson)</source>
        <translation>Vantrell pamokos (*.vlesson)</translation>
    </message>
    <message>
        <source>Save lesson</source>
        <translation>Įrašyti pamoką</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Paskutiniai &amp;failai</translation>
    </message>
    <message>
        <source>The last search&apos;s start or destination is no pathway cell of this maze any more: choose them again in Mode → Vantrell.</source>
        <translation>Paskutinės paieškos pradžia arba tikslas nebėra šio labirinto tako langelis: pasirinkite juos iš naujo meniu „Režimas → Vantrell“.</translation>
    </message>
    <message>
        <source>%1 – Vantrell [*]</source>
        <translation>%1 – Vantrell [*]</translation>
    </message>
    <message>
        <source>&amp;Uniform cost</source>
        <translation>&amp;Vienodos kainos paieška</translation>
    </message>
    <message>
        <source>Ra&amp;ce the methods</source>
        <translation>Metodų l&amp;enktynės</translation>
    </message>
    <message>
        <source>Sho&amp;w the costs</source>
        <translation>R&amp;odyti kainas</translation>
    </message>
</context>
<context>
    <name>TTeksturuForm</name>
    <message>
        <source>Texture settings</source>
        <translation>Tekstūros</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Siena</translation>
    </message>
    <message>
        <source>Pathway</source>
        <translation>Takas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>Wall texture</source>
        <translation>Sienos tekstūra</translation>
    </message>
    <message>
        <source>Pathway texture</source>
        <translation>Tako tekstūra</translation>
    </message>
</context>
<context>
    <name>TerrainLegend</name>
    <message>
        <source>Sand %1</source>
        <translation>Smėlis %1</translation>
    </message>
    <message>
        <source>Mud %1</source>
        <translation>Purvas %1</translation>
    </message>
    <message>
        <source>Water %1</source>
        <translation>Vanduo %1</translation>
    </message>
    <message>
        <source>Grass %1</source>
        <translation>Žolė %1</translation>
    </message>
    <message>
        <source>Cost of a step</source>
        <translation>Žingsnio kaina</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Cannot read file</source>
        <translation>Nepavyksta perskaityti failo</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>Nepavyksta atidaryti failo</translation>
    </message>
    <message>
        <source>there is not enough memory to read it.</source>
        <translation>jam perskaityti nepakanka atminties.</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesQuestion</name>
    <message>
        <source>The maze has been changed since it was last saved.
Do you want to save it before closing?</source>
        <translation>Labirintas pakeistas po paskutinio įrašymo.
Ar norite jį įrašyti prieš uždarydami?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Į&amp;rašyti</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t save</source>
        <translation>&amp;Neįrašyti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>on</source>
        <translation>įjungtas</translation>
    </message>
    <message>
        <source>off</source>
        <translation>išjungtas</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Vardas, pavardė:</translation>
    </message>
    <message>
        <source>Maze: %1</source>
        <translation>Labirintas: %1</translation>
    </message>
    <message>
        <source>Size: %1 x %2</source>
        <translation>Dydis: %1 x %2</translation>
    </message>
    <message>
        <source>Seed: %1</source>
        <translation>Sėkla: %1</translation>
    </message>
    <message>
        <source>Method: %1</source>
        <translation>Metodas: %1</translation>
    </message>
    <message>
        <source>Settings of the depth-first search: distance ordering %1, loop elimination %2</source>
        <translation>Paieškos į gylį nustatymai: rikiavimas pagal atstumą %1, kilpų šalinimas %2</translation>
    </message>
    <message>
        <source>Only columns 0 to %1 and rows 0 to %2 are shown: the part of the %3 x %4 maze the search covers.</source>
        <translation>Rodomi tik stulpeliai nuo 0 iki %1 ir eilutės nuo 0 iki %2: ta %3 x %4 labirinto dalis, kurią apima paieška.</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Žingsnis</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Langelis</translation>
    </message>
    <message>
        <source>Entered or backed out</source>
        <translation>Įėjo ar grįžo</translation>
    </message>
    <message>
        <source>Cell taken from the list</source>
        <translation>Iš sąrašo paimtas langelis</translation>
    </message>
    <message>
        <source>Route search worksheet</source>
        <translation>Maršruto paieškos užduočių lapas</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Atsakymai</translation>
    </message>
    <message numerus="yes">
        <source>Route length: %n moves</source>
        <translation>
            <numerusform>Maršruto ilgis: %n žingsnis</numerusform>
            <numerusform>Maršruto ilgis: %n žingsniai</numerusform>
            <numerusform>Maršruto ilgis: %n žingsnių</numerusform>
        </translation>
    </message>
    <message>
        <source>generated</source>
        <translation>sugeneruotas</translation>
    </message>
    <message>
        <source>Loops: %1 %</source>
        <translation>Kilpos: %1 %</translation>
    </message>
    <message>
        <source>Open spaces: %1 %</source>
        <translation>Aikštelės: %1 %</translation>
    </message>
    <message>
        <source>entered</source>
        <translation>įeita</translation>
    </message>
    <message>
        <source>backed out</source>
        <translation>grįžta</translation>
    </message>
    <message>
        <source>a wall</source>
        <translation>siena</translation>
    </message>
    <message>
        <source>a cell of another code: it blocks the search as a wall does</source>
        <translation>kito kodo langelis: paiešką jis sulaiko kaip siena</translation>
    </message>
    <message>
        <source>the order in which the search entered the cells</source>
        <translation>tvarka, kuria paieška įėjo į langelius</translation>
    </message>
    <message>
        <source>the order in which the search took the cells from its list</source>
        <translation>tvarka, kuria paieška ėmė langelius iš savo sąrašo</translation>
    </message>
    <message>
        <source>a dead end: the search entered it and backed out</source>
        <translation>aklavietė: paieška į ją įėjo ir grįžo</translation>
    </message>
    <message>
        <source>taken from the list, off the route</source>
        <translation>paimtas iš sąrašo, ne maršrute</translation>
    </message>
    <message>
        <source>on the route the search found; loop elimination cut it out</source>
        <translation>buvo paieškos rastame maršrute; kilpų šalinimas jį išpjovė</translation>
    </message>
    <message>
        <source>the start, which is also the destination</source>
        <translation>pradžia, kuri kartu yra ir tikslas</translation>
    </message>
    <message>
        <source>the start</source>
        <translation>pradžia</translation>
    </message>
    <message>
        <source>the destination</source>
        <translation>tikslas</translation>
    </message>
    <message>
        <source>Lesson: %1</source>
        <translation>Pamoka: %1</translation>
    </message>
    <message>
        <source>S</source>
        <extracomment>the letter that marks the start cell on the worksheet (the first letter of &quot;start&quot;)</extracomment>
        <translation>P</translation>
    </message>
    <message>
        <source>G</source>
        <extracomment>the letter that marks the destination cell on the worksheet (the first letter of &quot;goal&quot;)</extracomment>
        <translation>T</translation>
    </message>
    <message>
        <source>Follow the search from the start %1 to the destination %2: write down each cell it enters or backs out of, for its first 20 steps.</source>
        <translation>Sekite paiešką nuo pradžios %1 iki tikslo %2: per pirmuosius 20 jos žingsnių užrašykite kiekvieną langelį, į kurį ji įeina arba iš kurio grįžta.</translation>
    </message>
    <message>
        <source>Follow the search from the start %1 to the destination %2: write down each cell it takes from its list of cells waiting, for its first 20 steps.</source>
        <translation>Sekite paiešką nuo pradžios %1 iki tikslo %2: per pirmuosius 20 jos žingsnių užrašykite kiekvieną langelį, kurį ji paima iš laukiančių langelių sąrašo.</translation>
    </message>
    <message>
        <source>the route from %1 to %2, after loop elimination</source>
        <translation>maršrutas nuo %1 iki %2 po kilpų šalinimo</translation>
    </message>
    <message>
        <source>the route from %1 to %2</source>
        <translation>maršrutas nuo %1 iki %2</translation>
    </message>
    <message>
        <source>There is no route from %1 to %2.</source>
        <translation>Maršruto nuo %1 iki %2 nėra.</translation>
    </message>
    <message>
        <source>sand: a step onto it costs %1</source>
        <translation>smėlis: žingsnis į jį kainuoja %1</translation>
    </message>
    <message>
        <source>mud: a step onto it costs %1</source>
        <translation>purvas: žingsnis į jį kainuoja %1</translation>
    </message>
    <message>
        <source>water: a step onto it costs %1</source>
        <translation>vanduo: žingsnis į jį kainuoja %1</translation>
    </message>
    <message>
        <source>grass: a step onto it costs %1</source>
        <translation>žolė: žingsnis į ją kainuoja %1</translation>
    </message>
    <message>
        <source>Route cost: %1</source>
        <translation>Maršruto kaina: %1</translation>
    </message>
</context>
<context>
    <name>WorksheetPrinting</name>
    <message>
        <source>Vantrell worksheet</source>
        <translation>Vantrell užduočių lapas</translation>
    </message>
    <message>
        <source>Print worksheet</source>
        <translation>Spausdinti užduočių lapą</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Užduočių lapas</translation>
    </message>
    <message>
        <source>The sheet shows the last search, as the search report and the search steps show it: %1 from %2 to %3.</source>
        <translation>Lape – paskutinė paieška, kaip ją rodo paieškos ataskaita ir paieškos žingsniai: %1 nuo %2 iki %3.</translation>
    </message>
    <message>
        <source>The sheet shows the last search, as the search report and the search steps show it: %1 from %2 to %3, distance ordering %4, loop elimination %5.</source>
        <translation>Lape – paskutinė paieška, kaip ją rodo paieškos ataskaita ir paieškos žingsniai: %1 nuo %2 iki %3, rikiavimas pagal atstumą %4, kilpų šalinimas %5.</translation>
    </message>
    <message>
        <source>The maze has changed since the last search: the sheet follows the menus (%1, distance ordering %2, loop elimination %3) and has no start or destination.</source>
        <translation>Labirintas pasikeitė po paskutinės paieškos: lapas seka meniu (%1, rikiavimas pagal atstumą %2, kilpų šalinimas %3), jame nėra nei pradžios, nei tikslo.</translation>
    </message>
    <message>
        <source>No search yet: the sheet follows the menus (%1, distance ordering %2, loop elimination %3) and has no start or destination.</source>
        <translation>Paieškos dar nebuvo: lapas seka meniu (%1, rikiavimas pagal atstumą %2, kilpų šalinimas %3), jame nėra nei pradžios, nei tikslo.</translation>
    </message>
    <message>
        <source>The answer key shows the route, the cells the search entered numbered in order, the dead ends and the table filled in. Keep it from the students.</source>
        <translation>Atsakymuose – maršrutas, paieškos aplankyti langeliai, sunumeruoti iš eilės, aklavietės ir užpildyta lentelė. Neduokite jų mokiniams.</translation>
    </message>
    <message>
        <source>The answer key needs a start and a destination: choose them in Mode → Vantrell first.</source>
        <translation>Atsakymams reikia pradžios ir tikslo: pirmiau pasirinkite juos meniu „Režimas → Vantrell“.</translation>
    </message>
    <message>
        <source>Add the answer &amp;key on the next page</source>
        <translation>Pridėti &amp;atsakymus kitame puslapyje</translation>
    </message>
    <message>
        <source>Cannot print to the file &quot;%1&quot;: the PDF could not be made.</source>
        <translation>Nepavyksta spausdinti į failą „%1“: nepavyko sukurti PDF.</translation>
    </message>
</context>
</TS>
