// The Polish help pages: the overview, the fourteen topic pages and the level page.
#include <string>

#include "config/progression.h"
#include "l10n/help_pages.h"

namespace velmora {
namespace {

// One literal per line, as the page shows it.
// clang-format off
constexpr HelpRow kOverview[] = {
    {"── velmora · pomoc ──", LogStyle::system},
    {"uprawiaj, gotuj i rozwijaj swój ogród.", LogStyle::dim},
    {"", LogStyle::dim},
    {"szybka pętla:", LogStyle::success},
    {"  1. dig usuwa przeszkody → wolne poletka", LogStyle::dim},
    {"  2. wybierz plon po lewej (zapas) → plant", LogStyle::dim},
    {"  3. water / fert w czasie wzrostu · spray na szkodniki", LogStyle::dim},
    {"  4. harvest → ten sam plon wraca do zapasu", LogStyle::dim},
    {"  5. część posadź ponownie · resztę sprzedaj w sklepie", LogStyle::dim},
    {"", LogStyle::dim},
    {"roślina w zapasie służy zarówno do sadzenia, jak i sprzedaży.", LogStyle::warning},
    {"sklep odblokowuje nowe plony, gdy rośnie poziom farmera.", LogStyle::dim},
    {"narzędzia pomogą zadbać o ogród.", LogStyle::dim},
    {"w kuchni przygotujesz dania dla klientów.", LogStyle::dim},
    {"kliknij poletko lub najedź po podpowiedź.", LogStyle::dim},
    {"", LogStyle::dim},
    {"więcej: help <temat>", LogStyle::warning},
};

// The "basics" page, reached only by the word "basics". The tab names are the same English words
// that the cmds page lists as commands; only the prose is Polish.
constexpr HelpRow kBasics[] = {
    {"── podstawy ──", LogStyle::system},
    {"wybierz roślinę z zapasu, aby ją posadzić.", LogStyle::dim},
    {"sadzenie zużywa roślinę z zapasu, a zbiór go uzupełnia.", LogStyle::dim},
    {"uprawa jest jednym z źródeł zarobku.", LogStyle::dim},
    {"zakładki: garden | shop | tools | kitchen | inv", LogStyle::dim},
    {"po lewej znajdziesz zapas roślin.", LogStyle::dim},
    {"postęp zapisuje się sam. zoom działa tylko w tej sesji.", LogStyle::dim},
};

// The "garden" page, also reached by "field". Each command is padded with spaces to one column
// width. Rows whose command part is only spaces continue the description above, so an edited
// command must keep that width for the descriptions to stay aligned.
constexpr HelpRow kGarden[] = {
    {"── ogród ──", LogStyle::system},
    {"ogród rośnie razem z tobą.", LogStyle::dim},
    {"plant <plon> [slot]   zabiera 1 z zapasu", LogStyle::dim},
    {"hive <slot>           stawia ul (tools buy beehive)", LogStyle::dim},
    {"                      ul wspiera rośliny w swoim otoczeniu", LogStyle::dim},
    {"water [slot]          podlewa roślinę w czasie wzrostu", LogStyle::dim},
    {"fert <slot>           szybszy wzrost + większy zbiór", LogStyle::dim},
    {"spray [slot]          usuwa szkodniki (zużywa pestycyd)", LogStyle::dim},
    {"shoo [slot]           odgania szkodniki ręcznie", LogStyle::dim},
    {"harvest [slot]        plon wraca do zapasu", LogStyle::dim},
    {"dig <slot>            usuwa przeszkodę (confirm / klik ponownie)", LogStyle::dim},
    {"dig <slot> blast      darmowe usunięcie dynamitem", LogStyle::dim},
    {"                      ul tylko dynamitem — i ginie na amen", LogStyle::dim},
    {"podaj numer poletka w komendzie, aby wskazać konkretne miejsce. bez numeru komenda działa tam, gdzie to możliwe.", LogStyle::dim},
    {"gleba męczy się od sadzenia — zmieniaj poletka i daj im ugór.", LogStyle::dim},
};

// The "economy" page, also reached by "shop". Besides the system heading, its scrap-price row is
// the only one not styled dim: it is a warning.
constexpr HelpRow kEconomy[] = {
    {"── ekonomia i sklep ──", LogStyle::system},
    {"zakładka shop: kupno/sprzedaż roślin. tools: kupno/sprzedaż sprzętu.", LogStyle::dim},
    {"sell <id> [n|all] działa i dla roślin, i dla narzędzi.", LogStyle::dim},
    {"sell all sprzedaje wszystkie plony z zapasu (nie narzędzia ani dania).", LogStyle::dim},
    {"kupowanie tego, co właśnie sprzedałeś, to strata — zarabia pętla zbiorów.", LogStyle::dim},
    {"narzędzia odsprzedasz tylko na złom — dostajesz prawie nic. używaj ich.", LogStyle::warning},
    {"rzadsze plony więcej kosztują na start, ale lepiej płacą przy długiej uprawie.", LogStyle::dim},
    {"część roślin w sklepie zostaje zamknięta do kolejnego poziomu farmera.", LogStyle::dim},
    {"najedź na wiersz, żeby zobaczyć ceny kupna/sprzedaży.", LogStyle::dim},
};

// The "tools" page, also reached by "items". Each item opens a row with its emoji and id, and rows
// indented by three spaces add detail to the item above, so a new detail row goes directly under
// its item.
constexpr HelpRow kTools[] = {
    {"── zakładka narzędzi ──", LogStyle::system},
    {"💧 watercan   ładunek zużywany przez water / klik na rosnące", LogStyle::dim},
    {"   dodatkowa woda może pomóc przy zbiorach", LogStyle::dim},
    {"🧴 fertilizer  fert <slot> raz na roślinę", LogStyle::dim},
    {"   szybszy wzrost · większy zbiór · łagodniej dla gleby", LogStyle::dim},
    {"🧪 pesticide  spray <slot> — od razu, gdy pojawi się 🐛", LogStyle::dim},
    {"   szkodniki blokują zbiór i zwalniają wzrost, dopóki ich nie opryskasz", LogStyle::dim},
    {"   shoo / hand / swat — za darmo 20 min; zbiór −1 (min. 1)", LogStyle::dim},
    {"💣 dynamite   dig <slot> blast — usuwa przeszkodę za darmo", LogStyle::dim},
    {"🐝 hive       hive <slot> — stawia ul na wolnym poletku", LogStyle::dim},
    {"   pszczoły pomagają roślinom w pobliżu ula", LogStyle::dim},
    {"   dynamit niszczy ul na amen — nie wraca do ekwipunku", LogStyle::dim},
    {"📅 weathercal  odblokowuje się wraz z postępami", LogStyle::dim},
    {"   forecast · tools upgrade weathercal", LogStyle::dim},
    {"zbędne narzędzia można oddać na złom w tools — stawki są fatalne.", LogStyle::warning},
    {"komendy: tools · tools buy <id> · sell watercan [n|all]", LogStyle::dim},
};

// The "kitchen" page, reached by "kitchen", "cook", "recipes" or "pantry". Its warning row says
// dishes sell only at the counter, and its last row points to the stats page.
constexpr HelpRow kKitchen[] = {
    {"── kuchnia ──", LogStyle::system},
    {"gotuj dania na palnikach, potem obsługuj klientów przy ladzie.", LogStyle::dim},
    {"gotowe dania mogą się spalić — ulepsz cookskill w tools → upgrades.", LogStyle::dim},
    {"klienci zamawiają konkretne przepisy — gotuj z wyprzedzeniem albo ścigaj się z czasem.", LogStyle::dim},
    {"obsługa płaci dobrze i daje większość xp farmera. szybka obsługa daje napiwek.", LogStyle::dim},
    {"krótkie okna czekania dają bonus ekspres · odejścia psują reputację.", LogStyle::dim},
    {"dobra obsługa buduje reputację.", LogStyle::dim},
    {"dań nie da się wysypać na rynek — lada to twój jedyny zbyt.", LogStyle::warning},
    {"z poziomami przychodzi więcej klientów i palników. komendy: cook · claim · serve", LogStyle::dim},
    {"podsumowanie: stats", LogStyle::dim},
};

// The "weather" page, reached only by "weather"; its rows have no blank line between them.
constexpr HelpRow kWeather[] = {
    {"── pogoda ──", LogStyle::system},
    {"zmienia się sama. sprawdź: weather · emoji na pasku statusu", LogStyle::dim},
    {"dobre dni przyspieszają · ciężkie zwalniają i budzą szkodniki.", LogStyle::dim},
    {"deszcz jest milszy, niż wygląda. susza woła o wodę. burze potrafią zaboleć.", LogStyle::dim},
    {"pogoda kumuluje się z wodą, nawozem, sąsiedztwem i glebą.", LogStyle::dim},
};

// The "soil" page, reached by "soil" or "soils". Two empty rows, shown as blank lines, split it
// into three parts: how to inspect a plot, what the soil kinds do, and how a plot's mood falls and
// recovers.
constexpr HelpRow kSoil[] = {
    {"── rodzaje gleby i nastroje ──", LogStyle::system},
    {"każde poletko ma rodzaj gleby i żywy nastrój. najedź, żeby sprawdzić.", LogStyle::dim},
    {"komenda: soil [slot] · puste poletka pokazują emoji gleby i nastroju", LogStyle::dim},
    {"", LogStyle::dim},
    {"rodzaje działają inaczej — jedne przyspieszają, inne płacą, inne znoszą suszę.", LogStyle::dim},
    {"żyzna ziemia istnieje. dig (i blast) potrafią zmienić to, co znajdziesz.", LogStyle::dim},
    {"", LogStyle::dim},
    {"nastrój spada od sadzenia. poletka na ugorze wracają do formy.", LogStyle::dim},
    {"koniczyna w sąsiedztwie chyba pomaga zmęczonej glebie. nawóz też.", LogStyle::dim},
    {"deszcz czasem robi coś wyjątkowego ze świeżymi pustymi poletkami…", LogStyle::dim},
    {"wyjałowiona gleba to znak, żeby zmienić poletko — nie koniec świata.", LogStyle::dim},
};

// The "pests" page, reached by "pests" or "pest". Its shoo row gives 20 minutes and one unit less
// at harvest, with a floor of one. The tools page repeats those numbers, so both rows must change
// together.
constexpr HelpRow kPests[] = {
    {"── szkodniki ──", LogStyle::system},
    {"rosnące rośliny mogą złapać 🐛 — szansa zależy od pogody i gleby.", LogStyle::dim},
    {"gdy są na roślinie: dużo wolniej · nie da się zebrać.", LogStyle::dim},
    {"spray / pest [slot] zużywa jeden pestycyd — od razu; klik, jeśli masz 🧪.", LogStyle::dim},
    {"shoo / hand / swat [slot] za darmo od lv 1: 20 min, ✋ na robaku, potem zbiór −1 (min. 1).", LogStyle::dim},
    {"trzymaj trochę 🧪 przed długą uprawą w kiepską pogodę.", LogStyle::dim},
    {"ul obcina szansę na robaki na 8 sąsiednich poletkach (mocniej z ulepszeniami hive).", LogStyle::dim},
};

// The "companions" page, reached by "companions" or "companion"; clover is the only crop it names.
constexpr HelpRow kCompanions[] = {
    {"── dobre sąsiedztwo ──", LogStyle::system},
    {"część plonów lubi konkretnych sąsiadów (w pionie i poziomie).", LogStyle::dim},
    {"znacznik 🤝 oznacza aktywny bonus sąsiedztwa — darmowa szybkość.", LogStyle::dim},
    {"koniczyna dogaduje się z wieloma. próbuj par i patrz na czasy wzrostu.", LogStyle::dim},
    {"nie każdy plon ma partnera — odkrywanie tego to część zabawy.", LogStyle::dim},
};

// The "quests" page, reached by "quests" or "quest". helpIndex adds "level" right after the
// "quests" topic of the English table, so in the overview's index the level page follows this one.
constexpr HelpRow kQuests[] = {
    {"── zadania ──", LogStyle::system},
    {"jedno aktywne zadanie (na pasku Qpostęp/cel). po ukończeniu 5 min przerwy.", LogStyle::dim},
    {"zbiory, sprzedaż, kopanie, podlewanie, gotowanie, obsługa — cele rosną z poziomem.", LogStyle::dim},
    {"ukończenie → $ + xp, potem 5 min do następnego. komenda: quest", LogStyle::dim},
    {"zadania podpowiadają; prawdziwa wspinaczka to poziom farmera i sklep.", LogStyle::dim},
};

// The "upgrades" page, reached by "upgrades", "upgrade", "calendar" or "forecast". Its levels,
// prices and percentages are literal text, not values read at run time, so any change in the
// game's numbers must also be made here by hand. The command rows pad each command to one column
// width, as the garden page does.
constexpr HelpRow kUpgrades[] = {
    {"── ulepszenia ──", LogStyle::system},
    {"stały sprzęt farmy — kup raz, potem podnoś tiery.", LogStyle::dim},
    {"zakładka: tools → upgrades", LogStyle::success},
    {"", LogStyle::dim},
    {"📅 weathercal  T1 lv7 · T2 lv16 · T3 lv25", LogStyle::dim},
    {"   pokazuje ikonki nadchodzącej pogody w logu", LogStyle::dim},
    {"💳 loyalcard   lv10 · 3640$ · tools −10% (min −1$)", LogStyle::dim},
    {"👩🍳 cookskill  T1–9 · sukces gotowania 60→100% (baza 50%; 90% na T4)", LogStyle::dim},
    {"   T1–4 lv 3 / 4 / 6 / 8 · potem 92–100% na 13 / 18 / 23 / 28 / 33", LogStyle::dim},
    {"🌾 harvestskill  T1–6 · obfity zbiór 2→7% (baza 1%)", LogStyle::dim},
    {"   lv 1 / 5 / 11 / 15 / 21 / 30 · drogie", LogStyle::dim},
    {"🧺 yieldskill   T1 lv19 · T2 lv32 · +1 / +2 sztuki co zbiór", LogStyle::dim},
    {"📐 fieldrow    lv14 · 6380$ · pole 4×8 (zasypane)", LogStyle::dim},
    {"🐝 hive        T1–4 · lv 17 / 27 / 30 / 34 · 8 sąsiadów −10→20% wzrostu / −45→60% robaków", LogStyle::dim},
    {"   postawione skrzynki aktualizują się z ulepszeniem · potem tools buy hive · 970$", LogStyle::dim},
    {"   hive <slot>  stawiasz na pustym poletku · dynamit niszczy na amen", LogStyle::dim},
    {"", LogStyle::dim},
    {"komendy:", LogStyle::warning},
    {"  tools upgrades              otwórz biurko ulepszeń", LogStyle::dim},
    {"  tools upgrade weathercal    odblokuj / ulepsz kalendarz", LogStyle::dim},
    {"  tools upgrade loyalcard     odblokuj kartę stałego klienta", LogStyle::dim},
    {"  tools upgrade cookskill     odblokuj / ulepsz umiejętności", LogStyle::dim},
    {"  tools upgrade harvestskill  odblokuj / ulepsz wprawę zbieracza", LogStyle::dim},
    {"  tools upgrade yieldskill    odblokuj / ulepsz dorodny plon", LogStyle::dim},
    {"  tools upgrade hive          odblokuj / ulepsz ul", LogStyle::dim},
    {"  tools buy weathercal|loyalcard|cookskill|harvestskill|yieldskill   to samo (alias)", LogStyle::dim},
    {"  forecast                    pokaż teraz + kolejne ikonki pogody", LogStyle::dim},
    {"  weathercal                  alias forecast", LogStyle::dim},
    {"", LogStyle::dim},
    {"więcej ulepszeń później (pole, szklarnia…). patrz IDEAS.md", LogStyle::dim},
};

// The "stats" page, reached by "stats", "statistics" or "status". The aliases "ls" and "ps" named
// here are not help words in kTopicWords, so "help ls" gives the unknown-topic lines.
constexpr HelpRow kStats[] = {
    {"── statystyki ──", LogStyle::system},
    {"komenda: stats  (aliasy: status · ls · ps)", LogStyle::success},
    {"pokazuje poziom farmera, pogodę, zadanie, skrót pola", LogStyle::dim},
    {"oraz kuchnię: obsłużono · odeszło · ugotowano · spalono · reputacja.", LogStyle::dim},
};

// The "clicks" page, reached by "clicks" or "mouse". The last row begins with spaces so that it
// continues the key list of the row above, under its text.
constexpr HelpRow kClicks[] = {
    {"── mysz i interfejs ──", LogStyle::system},
    {"puste poletko + wybrany plon → plant (−1 z zapasu)", LogStyle::dim},
    {"puste poletko + wybrany ul → stawiasz ul", LogStyle::dim},
    {"rośnie → water · gotowe ✓ → harvest · 🐛 → spray (albo shoo bez 🧪) · kamień → dig×2", LogStyle::dim},
    {"ul na poletku → blast×2 (ul ginie)", LogStyle::dim},
    {"przeciągaj pasek tytułu · zoom 125|150|175 · Ctrl+Shift+E / G", LogStyle::dim},
    {"klawisze: F6 prompt ⇄ ogród lub panel · strzałki · Enter klik · Shift+Enter shift+klik", LogStyle::dim},
    {"          Esc wraca do promptu · Ctrl+1…5 zakładki · Ctrl+PgUp / PgDn podzakładki", LogStyle::dim},
};

// The "cmds" page, reached by "cmds" or "commands". Each row starts with a Polish group name
// padded to one width, followed by the same English command words used on the other pages.
constexpr HelpRow kCmds[] = {
    {"── lista komend ──", LogStyle::system},
    {"ogród:   plant hive water fert spray shoo harvest dig soil confirm cancel", LogStyle::dim},
    {"sklep:   shop · shop buy <id> · sell <roślina> [n|all] · sell all", LogStyle::dim},
    {"sprzęt:  tools · tools buy <id> · sell watercan|…", LogStyle::dim},
    {"kuchnia: kitchen · cook <przepis> · claim · serve [n]", LogStyle::dim},
    {"info:    inv stats weather forecast soil quest garden", LogStyle::dim},
    {"ulepsz.: tools upgrades · tools upgrade <id> · forecast", LogStyle::dim},
    {"system:  zoom 100|125|150|175 · author · clear · reset yes · help [temat]", LogStyle::dim},
    {"język:   lang en|pl · zmienia język logu i interfejsu", LogStyle::dim},
    {"Tab podpowiada komendy. slotów jest 1–24, albo 1–32 z Dodatkowym rzędem.", LogStyle::dim},
};

// findPage scans this table for the exact topic string. A topic here must match a topic in
// kTopicWords to be reachable through its aliases. Rows for "overview" or "level" would never be
// read, because helpTopic answers those two before it looks here. The order only matters for the
// header's rule that both languages list their pages alike; helpIndex reads the English table, not
// this one.
constexpr HelpPageDef kPages[] = {
    {"basics", kBasics},
    {"garden", kGarden},
    {"economy", kEconomy},
    {"tools", kTools},
    {"kitchen", kKitchen},
    {"weather", kWeather},
    {"soil", kSoil},
    {"pests", kPests},
    {"companions", kCompanions},
    {"quests", kQuests},
    {"upgrades", kUpgrades},
    {"stats", kStats},
    {"clicks", kClicks},
    {"cmds", kCmds},
};
// clang-format on

}  // namespace

// The span covers the whole constexpr array, which has static storage for the entire program, so
// callers may keep the span.
std::span<const HelpPageDef> helpPagesPl() { return kPages; }

// The overview is the seventeen fixed rows followed by the two index lines from helpIndex, giving
// nineteen lines. The index lines hold the topic words help accepts, and those words are the same
// in both languages.
LogLines helpOverviewPl() {
  LogLines lines = helpRowsToLines(kOverview);
  // helpIndex returns a new vector, so its lines are moved rather than copied. The range-for keeps
  // that temporary alive until the loop ends.
  for (GameLogLine& line : helpIndex()) lines.push_back(std::move(line));
  return lines;
}

// A player at the top level sees a fixed sentence instead of numbers. Otherwise, into 120 and need
// 400 give "postęp na tym poziomie: 120/400 xp".
LogLines helpLevelPl(const HelpProgress& progress) {
  const std::string where = progress.max
                                ? "maksymalny poziom — widziałeś już każdy odblokowany plon."
                                : "postęp na tym poziomie: " + std::to_string(progress.into) + "/" +
                                      std::to_string(progress.need) + " xp";
  // The second row pairs the level with kMaxFarmerLevel from the progression settings, so level 5
  // reads "jesteś na lv 5 / " followed by that maximum. The last row is two adjacent literals that
  // the compiler joins into one string.
  return {
      {"── poziom farmera ──", LogStyle::system},
      {"jesteś na lv " + std::to_string(progress.level) + " / " + std::to_string(kMaxFarmerLevel),
       LogStyle::success},
      {where, LogStyle::dim},
      {"", LogStyle::dim},
      {"zbiory dają trochę xp. prawdziwy postęp to wydawanie potraw przy ladzie.", LogStyle::dim},
      {"poziomy odblokowują nowe rośliny w sklepie — to gra na długi dystans.", LogStyle::dim},
      {"kolejne palniki i większa lada przychodzą z poziomem farmera. wypatruj znaku ★.",
       LogStyle::dim},
      {"obfite zbiory (harvestskill) i extra sztuki (yieldskill) to płatne ulepszenia, nie "
       "darmowe z poziomem.",
       LogStyle::dim},
  };
}

}  // namespace velmora
