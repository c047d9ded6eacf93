<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sk">
<context>
    <name>Messages</name>
    <message>
        <source>Úspešne uložené</source>
        <translation>Saved successfully</translation>
    </message>
    <message>
        <source>Nepodarilo sa ulozit :(</source>
        <translation>Could not save :(</translation>
    </message>
    <message>
        <source>Nepodarilo sa nacitat zo suboru</source>
        <translation>Could not load from the file</translation>
    </message>
    <message>
        <source>Nepodarilo sa spojit :(</source>
        <translation>Could not connect :(</translation>
    </message>
    <message>
        <source>Nepodarilo sa spojit citat:(</source>
        <translation>Could not read the answer :(</translation>
    </message>
    <message>
        <source>Error starting desifrovaci tool!</source>
        <translation>Error starting the decryption tool!</translation>
    </message>
    <message>
        <source>Otázočka</source>
        <translation>A little question</translation>
    </message>
    <message>
        <source>tento proces bude bezat dlhsie ako 10 hodin v zavislosti od hardweru chces naozaj pokracovat?</source>
        <translation>this process may run longer than 10 hours depending on the hardware; do you really want to go on?</translation>
    </message>
    <message>
        <source>dotaz</source>
        <translation>query</translation>
    </message>
    <message>
        <source>Zadaj čas behu algoritmu v sekundách</source>
        <translation>Enter the running time of the algorithm in seconds</translation>
    </message>
    <message>
        <source>Chceš ukončiť aplikáciu?</source>
        <translation>Do you want to quit the application?</translation>
    </message>
    <message>
        <source>Áno</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nie</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Uložiť ako</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Otvoriť</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Hľadať v:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>Názov súboru:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Typ súborov:</source>
        <translation>Files of type:</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Fleissner Tolvak :)</source>
        <translation>Fleissner Cracker :)</translation>
    </message>
    <message>
        <source>Ulož</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Načítaj</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Doprava</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Doľava</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Nahodne</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Zruš</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Pevný stred</source>
        <translation>Fixed centre</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Zväčšiť</source>
        <translation>Enlarge</translation>
    </message>
    <message>
        <source>Šifrujem</source>
        <translation>Encrypt</translation>
    </message>
    <message>
        <source>Dešifrujem</source>
        <translation>Decrypt</translation>
    </message>
    <message>
        <source>Automatika</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>ohodnot</source>
        <translation>score by</translation>
    </message>
    <message>
        <source>Slovnik</source>
        <translation>Words</translation>
    </message>
    <message>
        <source>Trigramy</source>
        <translation>Trigrams</translation>
    </message>
    <message>
        <source>prechadzaj</source>
        <translation>search</translation>
    </message>
    <message>
        <source>BF</source>
        <translation>BF</translation>
    </message>
    <message>
        <source>HC</source>
        <translation>HC</translation>
    </message>
    <message>
        <source>Vyber slovnik</source>
        <translation>Word list...</translation>
    </message>
    <message>
        <source>Vyber trigramy</source>
        <translation>Trigram file...</translation>
    </message>
</context>
<context>
    <name>WindowHelp</name>
    <message>
        <source>Otvorený text. Pri šifrovaní sa každá jeho zmena hneď prečíta cez mriežku do dolného poľa.</source>
        <translation>Plain text. While encrypting, every change of it is read at once through the grille into the lower box.</translation>
    </message>
    <message>
        <source>Šifrovaný text. Pri dešifrovaní sa každá jeho zmena hneď zapíše cez mriežku späť do horného poľa.</source>
        <translation>Cipher text. While decrypting, every change of it is written at once back through the grille into the upper box.</translation>
    </message>
    <message>
        <source>Šifrovanie: horný text sa položí na mriežku po riadkoch a čítajú sa písmená pod otvormi polôh 1 až 4.</source>
        <translation>Encrypting: the upper text is laid on the grid row by row and the letters under the holes of positions 1 to 4 are read.</translation>
    </message>
    <message>
        <source>Dešifrovanie: dolný šifrovaný text sa zapíše cez otvory mriežky späť a horné pole ukáže otvorený text.</source>
        <translation>Decrypting: the lower cipher text is written back through the grille&apos;s holes and the upper box shows the plain text.</translation>
    </message>
    <message>
        <source>Ako riešič hodnotí, či je kandidát na otvorený text zmysluplný.</source>
        <translation>How the solver judges whether a candidate plain text makes sense.</translation>
    </message>
    <message>
        <source>Hodnotenie slovníkom: počíta slová zo slovníka (súbor z tlačidla „Vyber slovnik“).</source>
        <translation>Score by words: counts the words of a word list (the file chosen with “Word list...”).</translation>
    </message>
    <message>
        <source>Hodnotenie trigramami: štatistika trojíc písmen jazyka (súbor z tlačidla „Vyber trigramy“).</source>
        <translation>Score by trigrams: the language&apos;s statistics of three-letter groups (the file chosen with “Trigram file...”).</translation>
    </message>
    <message>
        <source>Ako riešič prechádza možné mriežky.</source>
        <translation>How the solver goes through the possible grilles.</translation>
    </message>
    <message>
        <source>BF, hrubá sila: skúsi všetky mriežky. Nájde najlepšiu, no od veľkosti 8 môže bežať celé hodiny.</source>
        <translation>BF, brute force: tries every grille. It finds the best one, but from size 8 on it may run for hours.</translation>
    </message>
    <message>
        <source>HC, horolezec (hill climbing): zlepšuje mriežku krok po kroku počas zadaného počtu sekúnd.</source>
        <translation>HC, hill climbing: improves a grille step by step for the number of seconds given.</translation>
    </message>
    <message>
        <source>Pošle šifrovaný text z dolného poľa riešiču (zelm.jar), počká na neho a načíta nájdenú mriežku a otvorený text.</source>
        <translation>Hands the cipher text of the lower box to the solver (zelm.jar), waits for it and loads the grille and the plain text it found.</translation>
    </message>
    <message>
        <source>Mriežka v polohe 1; zelené políčka sú jej otvory. Ľavý klik otvorí alebo zavrie otvor, pravý klik ukáže jeden zväčšený pohľad.</source>
        <translation>The grille in position 1; green cells are its holes. A left click opens or closes a hole, a right click shows one enlarged view.</translation>
    </message>
    <message>
        <source>Mriežka v polohe 2, otočená o štvrť otáčky doprava. Ľavý klik otvorí alebo zavrie otvor, pravý klik ukáže jeden zväčšený pohľad.</source>
        <translation>The grille in position 2, turned a quarter turn to the right. A left click opens or closes a hole, a right click shows one enlarged view.</translation>
    </message>
    <message>
        <source>Mriežka v polohe 3, otočená o pol otáčky. Ľavý klik otvorí alebo zavrie otvor, pravý klik ukáže jeden zväčšený pohľad.</source>
        <translation>The grille in position 3, turned half a turn. A left click opens or closes a hole, a right click shows one enlarged view.</translation>
    </message>
    <message>
        <source>Mriežka v polohe 4, otočená o tri štvrte otáčky. Ľavý klik otvorí alebo zavrie otvor, pravý klik ukáže jeden zväčšený pohľad.</source>
        <translation>The grille in position 4, turned three quarter turns. A left click opens or closes a hole, a right click shows one enlarged view.</translation>
    </message>
    <message>
        <source>Zväčšený pohľad na polohu zvolenú pod „Zväčšiť“. Ľavý klik otvorí alebo zavrie otvor, pravý klik vráti štyri pohľady.</source>
        <translation>Enlarged view of the position chosen under “Enlarge”. A left click opens or closes a hole, a right click brings back the four views.</translation>
    </message>
    <message>
        <source>Nakreslí náhodnú úplnú mriežku: každé políčko mriežky bude pod otvorom práve v jednej polohe.</source>
        <translation>Draws a random complete grille: every cell of the grid lies under a hole in exactly one position.</translation>
    </message>
    <message>
        <source>Zavrie všetky otvory mriežky.</source>
        <translation>Closes every hole of the grille.</translation>
    </message>
    <message>
        <source>Otočí mriežku o štvrť otáčky doprava.</source>
        <translation>Turns the grille a quarter turn to the right.</translation>
    </message>
    <message>
        <source>Veľkosť mriežky N × N, od 4 do 15. Zmena veľkosti mriežku zmaže.</source>
        <translation>Size of the grid N × N, from 4 to 15. Changing the size clears the grille.</translation>
    </message>
    <message>
        <source>Otočí mriežku o štvrť otáčky doľava.</source>
        <translation>Turns the grille a quarter turn to the left.</translation>
    </message>
    <message>
        <source>Vyberie slovník pre hodnotenie „Slovnik“, jedno slovo na riadok (inak data/slovnikSK.txt).</source>
        <translation>Chooses the word list for “Words” scoring, one word a line (otherwise data/slovnikSK.txt).</translation>
    </message>
    <message>
        <source>Vyberie štatistiku písmen pre hodnotenie „Trigramy“ (inak data/analyzaSK.txt).</source>
        <translation>Chooses the letter statistics for “Trigrams” scoring (otherwise data/analyzaSK.txt).</translation>
    </message>
    <message>
        <source>Pri nepárnej veľkosti ostane stredové políčko mimo návrhu: klik ho neotvorí a náhodná mriežka ho nezmení.</source>
        <translation>For an odd size the centre cell stays out of the design: a click does not open it and a random grille leaves it alone.</translation>
    </message>
    <message>
        <source>Namiesto štyroch malých pohľadov ukáže jeden veľký pohľad polohy zvolenej pod týmto políčkom.</source>
        <translation>Shows one large view of the position chosen below instead of the four small views.</translation>
    </message>
    <message>
        <source>Poloha mriežky 1 až 4, ktorú ukazuje zväčšený pohľad.</source>
        <translation>The grille position, 1 to 4, that the enlarged view shows.</translation>
    </message>
    <message>
        <source>Načíta mriežku zo súboru, ktorý uložilo tlačidlo „Ulož“.</source>
        <translation>Loads a grille from a file written with “Save”.</translation>
    </message>
    <message>
        <source>Uloží mriežku do malého textového súboru; k zadanému názvu pridá „.txt“.</source>
        <translation>Saves the grille to a small text file; “.txt” is added to the name given.</translation>
    </message>
    <message>
        <source>Ukončí program; najprv sa opýta.</source>
        <translation>Quits the program, after asking.</translation>
    </message>
    <message>
        <source>Fleissner – pomocník</source>
        <translation>Fleissner – help</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Fleissnerova mriežka&lt;/h2&gt;&lt;p&gt;Fleissnerova otočná mriežka je štvorcová karta N × N s otvormi, ktorá leží na mriežke písmen. Text sa píše po riadkoch; pri šifrovaní sa čítajú písmená pod otvormi, potom sa karta otočí o štvrť otáčky doprava a číta sa ďalej, spolu v štyroch polohách. Dobrá mriežka ukáže každé políčko práve raz.&lt;/p&gt;&lt;h3&gt;Návrh mriežky&lt;/h3&gt;&lt;p&gt;Štyri pohľady ukazujú polohy 1 až 4; zelené políčka sú otvory. Ľavý klik na políčko otvorí otvor v tejto polohe a zároveň zavrie jeho otočené kópie v ostatných polohách; ďalší klik ho zavrie. „Nahodne“ nakreslí celú náhodnú mriežku, „Zruš“ ju vymaže, „Doprava“ a „Doľava“ ju otočia. Pravý klik prepne jeden zväčšený pohľad („Zväčšiť“ a poloha pod ním). Pri nepárnom N je stred samostatné políčko; „Pevný stred“ ho vyradí z návrhu.&lt;/p&gt;&lt;h3&gt;Dva smery&lt;/h3&gt;&lt;p&gt;„Šifrujem“: čo napíšete do horného poľa, hneď sa cez mriežku prečíta do dolného. „Dešifrujem“: šifrovaný text v dolnom poli sa hneď zapíše cez mriežku späť a horné pole ukáže otvorený text. Text má N × N znakov; písmeno s diakritikou zaberie dve políčka.&lt;/p&gt;&lt;h3&gt;Automatika: riešič&lt;/h3&gt;&lt;p&gt;„Automatika“ hľadá mriežku k šifrovanému textu v dolnom poli. „prechadzaj“ volí spôsob: &lt;b&gt;BF&lt;/b&gt; (brute force, hrubá sila) skúsi všetky mriežky, pri N od 8 to môže trvať hodiny; &lt;b&gt;HC&lt;/b&gt; (hill climbing, horolezec) zlepšuje mriežku počas zadaného počtu sekúnd. „ohodnot“ volí, podľa čoho sa text posudzuje: &lt;b&gt;Slovnik&lt;/b&gt; hľadá slová zo slovníka, &lt;b&gt;Trigramy&lt;/b&gt; porovnáva trojice písmen so štatistikou jazyka. Súbory vyberú tlačidlá „Vyber slovnik“ a „Vyber trigramy“.&lt;/p&gt;&lt;h3&gt;Súbory&lt;/h3&gt;&lt;p&gt;„Ulož“ zapíše mriežku do textového súboru (k názvu pridá .txt), „Načítaj“ ju z neho prečíta. Pre riešič program zapíše otázku do súboru out.txt v pracovnom priečinku, spustí zelm.jar a z out.txt prečíta odpoveď. Slovník a štatistika sú predvolene data/slovnikSK.txt a data/analyzaSK.txt. Nainštalovaný program pracuje v priečinku ~/.local/share/fleissner.&lt;/p&gt;&lt;h3&gt;Klávesy&lt;/h3&gt;&lt;p&gt;&lt;b&gt;F1&lt;/b&gt; otvorí túto stránku. &lt;b&gt;Ctrl+P&lt;/b&gt; vytlačí mriežku ako kartu na vystrihnutie v skutočnej veľkosti (políčko 1 cm), alebo ju uloží ako PDF; sivé políčka vystrihnite, číslo 1 patrí hore.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;The Fleissner grille&lt;/h2&gt;&lt;p&gt;The Fleissner turning grille is a square N × N card with holes that lies on a grid of letters. The text is written row by row; to encrypt, the letters under the holes are read, then the card is turned a quarter turn to the right and reading goes on, in four positions in all. A good grille shows every cell exactly once.&lt;/p&gt;&lt;h3&gt;Designing a grille&lt;/h3&gt;&lt;p&gt;The four views show positions 1 to 4; green cells are holes. A left click on a cell opens a hole in that position and closes its turned copies in the other positions; another click closes it. “Random” draws a whole random grille, “Clear” empties it, “Right” and “Left” turn it. A right click switches to one enlarged view (“Enlarge” and the position below it). For an odd N the centre is a cell of its own; “Fixed centre” takes it out of the design.&lt;/p&gt;&lt;h3&gt;The two directions&lt;/h3&gt;&lt;p&gt;“Encrypt”: whatever you type into the upper box is read at once through the grille into the lower one. “Decrypt”: the cipher text in the lower box is written back through the grille at once and the upper box shows the plain text. A text has N × N characters; a letter with a diacritic takes two cells.&lt;/p&gt;&lt;h3&gt;Solve: the solver&lt;/h3&gt;&lt;p&gt;“Solve” looks for the grille of the cipher text in the lower box. “search” chooses how: &lt;b&gt;BF&lt;/b&gt; (brute force) tries every grille, which may take hours from N = 8 on; &lt;b&gt;HC&lt;/b&gt; (hill climbing) improves a grille for the number of seconds given. “score by” chooses how a text is judged: &lt;b&gt;Words&lt;/b&gt; looks for the words of a word list, &lt;b&gt;Trigrams&lt;/b&gt; compares groups of three letters with the language&apos;s statistics. The buttons “Word list...” and “Trigram file...” choose the files.&lt;/p&gt;&lt;h3&gt;Files&lt;/h3&gt;&lt;p&gt;“Save” writes the grille to a text file (adding .txt to the name), “Load” reads it back. For the solver the program writes the query to out.txt in the working folder, starts zelm.jar and reads the answer from out.txt. The word list and statistics are data/slovnikSK.txt and data/analyzaSK.txt unless chosen. The installed program works in the folder ~/.local/share/fleissner.&lt;/p&gt;&lt;h3&gt;Keys&lt;/h3&gt;&lt;p&gt;&lt;b&gt;F1&lt;/b&gt; opens this page. &lt;b&gt;Ctrl+P&lt;/b&gt; prints the grille as a card to cut out at true size (1 cm cells), or saves it as PDF; cut out the grey cells, number 1 goes on top.&lt;/p&gt;</translation>
    </message>
</context>
</TS>
