// The Polish help pages: the overview, the fourteen topic pages and the level page.
#include <string>

#include "config/progression.h"
#include "l10n/help_pages.h"

namespace velmora {
namespace {

// One literal per line, as the page shows it.
// clang-format off
constexpr HelpRow kOverview[] = {
    {"── velmora · pomoc ──", "system"},
    {"uprawiaj, gotuj i rozwijaj swój ogród.", "dim"},
    {"", "dim"},
    {"szybka pętla:", "success"},
    {"  1. dig usuwa przeszkody → wolne poletka", "dim"},
    {"  2. wybierz plon po lewej (zapas) → plant", "dim"},
    {"  3. water / fert w czasie wzrostu · spray na szkodniki", "dim"},
    {"  4. harvest → ten sam plon wraca do zapasu", "dim"},
    {"  5. część posadź ponownie · resztę sprzedaj w sklepie", "dim"},
    {"", "dim"},
    {"roślina w zapasie służy zarówno do sadzenia, jak i sprzedaży.", "warning"},
    {"sklep odblokowuje nowe plony, gdy rośnie poziom farmera.", "dim"},
    {"narzędzia pomogą zadbać o ogród.", "dim"},
    {"w kuchni przygotujesz dania dla klientów.", "dim"},
    {"kliknij poletko lub najedź po podpowiedź.", "dim"},
    {"", "dim"},
    {"więcej: help <temat>", "warning"},
    {"  basics  garden  economy  tools  kitchen  weather  soil  pests", "dim"},
    {"  companions  quests  level  upgrades  stats  clicks  cmds", "dim"},
};

constexpr HelpRow kBasics[] = {
    {"── podstawy ──", "system"},
    {"wybierz roślinę z zapasu, aby ją posadzić.", "dim"},
    {"sadzenie zużywa roślinę z zapasu, a zbiór go uzupełnia.", "dim"},
    {"uprawa jest jednym z źródeł zarobku.", "dim"},
    {"zakładki: garden | shop | tools | kitchen | inv", "dim"},
    {"po lewej znajdziesz zapas roślin.", "dim"},
    {"postęp zapisuje się sam. zoom działa tylko w tej sesji.", "dim"},
};

constexpr HelpRow kGarden[] = {
    {"── ogród ──", "system"},
    {"ogród rośnie razem z tobą.", "dim"},
    {"plant <plon> [slot]   zabiera 1 z zapasu", "dim"},
    {"hive <slot>           stawia ul (tools buy beehive)", "dim"},
    {"                      ul wspiera rośliny w swoim otoczeniu", "dim"},
    {"water [slot]          podlewa roślinę w czasie wzrostu", "dim"},
    {"fert <slot>           szybszy wzrost + większy zbiór", "dim"},
    {"spray [slot]          usuwa szkodniki (zużywa pestycyd)", "dim"},
    {"shoo [slot]           odgania szkodniki ręcznie", "dim"},
    {"harvest [slot]        plon wraca do zapasu", "dim"},
    {"dig <slot>            usuwa przeszkodę (confirm / klik ponownie)", "dim"},
    {"dig <slot> blast      darmowe usunięcie dynamitem", "dim"},
    {"                      ul tylko dynamitem — i ginie na amen", "dim"},
    {"podaj numer poletka w komendzie, aby wskazać konkretne miejsce. bez numeru komenda działa tam, gdzie to możliwe.", "dim"},
    {"gleba męczy się od sadzenia — zmieniaj poletka i daj im ugór.", "dim"},
};

constexpr HelpRow kEconomy[] = {
    {"── ekonomia i sklep ──", "system"},
    {"zakładka shop: kupno/sprzedaż roślin. tools: kupno/sprzedaż sprzętu.", "dim"},
    {"sell <id> [n|all] działa i dla roślin, i dla narzędzi.", "dim"},
    {"sell all sprzedaje wszystkie plony z zapasu (nie narzędzia ani dania).", "dim"},
    {"kupowanie tego, co właśnie sprzedałeś, to strata — zarabia pętla zbiorów.", "dim"},
    {"narzędzia odsprzedasz tylko na złom — dostajesz prawie nic. używaj ich.", "warning"},
    {"rzadsze plony więcej kosztują na start, ale lepiej płacą przy długiej uprawie.", "dim"},
    {"część roślin w sklepie zostaje zamknięta do kolejnego poziomu farmera.", "dim"},
    {"najedź na wiersz, żeby zobaczyć ceny kupna/sprzedaży.", "dim"},
};

constexpr HelpRow kTools[] = {
    {"── zakładka narzędzi ──", "system"},
    {"💧 watercan   ładunek zużywany przez water / klik na rosnące", "dim"},
    {"   dodatkowa woda może pomóc przy zbiorach", "dim"},
    {"🧴 fertilizer  fert <slot> raz na roślinę", "dim"},
    {"   szybszy wzrost · większy zbiór · łagodniej dla gleby", "dim"},
    {"🧪 pesticide  spray <slot> — od razu, gdy pojawi się 🐛", "dim"},
    {"   szkodniki blokują zbiór i zwalniają wzrost, dopóki ich nie opryskasz", "dim"},
    {"   shoo / hand / swat — za darmo 20 min; zbiór −1 (min. 1)", "dim"},
    {"💣 dynamite   dig <slot> blast — usuwa przeszkodę za darmo", "dim"},
    {"🐝 hive       hive <slot> — stawia ul na wolnym poletku", "dim"},
    {"   pszczoły pomagają roślinom w pobliżu ula", "dim"},
    {"   dynamit niszczy ul na amen — nie wraca do ekwipunku", "dim"},
    {"📅 weathercal  odblokowuje się wraz z postępami", "dim"},
    {"   forecast · tools upgrade weathercal", "dim"},
    {"zbędne narzędzia można oddać na złom w tools — stawki są fatalne.", "warning"},
    {"komendy: tools · tools buy <id> · sell watercan [n|all]", "dim"},
};

constexpr HelpRow kKitchen[] = {
    {"── kuchnia ──", "system"},
    {"gotuj dania na palnikach, potem obsługuj klientów przy ladzie.", "dim"},
    {"gotowe dania mogą się spalić — ulepsz cookskill w tools → upgrades.", "dim"},
    {"klienci zamawiają konkretne przepisy — gotuj z wyprzedzeniem albo ścigaj się z czasem.", "dim"},
    {"obsługa płaci dobrze i daje większość xp farmera. szybka obsługa daje napiwek.", "dim"},
    {"krótkie okna czekania dają bonus ekspres · odejścia psują reputację.", "dim"},
    {"dobra obsługa buduje reputację.", "dim"},
    {"dań nie da się wysypać na rynek — lada to twój jedyny zbyt.", "warning"},
    {"z poziomami przychodzi więcej klientów i palników. komendy: cook · claim · serve", "dim"},
    {"podsumowanie: stats", "dim"},
};

constexpr HelpRow kWeather[] = {
    {"── pogoda ──", "system"},
    {"zmienia się sama. sprawdź: weather · emoji na pasku statusu", "dim"},
    {"dobre dni przyspieszają · ciężkie zwalniają i budzą szkodniki.", "dim"},
    {"deszcz jest milszy, niż wygląda. susza woła o wodę. burze potrafią zaboleć.", "dim"},
    {"pogoda kumuluje się z wodą, nawozem, sąsiedztwem i glebą.", "dim"},
};

constexpr HelpRow kSoil[] = {
    {"── rodzaje gleby i nastroje ──", "system"},
    {"każde poletko ma rodzaj gleby i żywy nastrój. najedź, żeby sprawdzić.", "dim"},
    {"komenda: soil [slot] · puste poletka pokazują emoji gleby i nastroju", "dim"},
    {"", "dim"},
    {"rodzaje działają inaczej — jedne przyspieszają, inne płacą, inne znoszą suszę.", "dim"},
    {"żyzna ziemia istnieje. dig (i blast) potrafią zmienić to, co znajdziesz.", "dim"},
    {"", "dim"},
    {"nastrój spada od sadzenia. poletka na ugorze wracają do formy.", "dim"},
    {"koniczyna w sąsiedztwie chyba pomaga zmęczonej glebie. nawóz też.", "dim"},
    {"deszcz czasem robi coś wyjątkowego ze świeżymi pustymi poletkami…", "dim"},
    {"wyjałowiona gleba to znak, żeby zmienić poletko — nie koniec świata.", "dim"},
};

constexpr HelpRow kPests[] = {
    {"── szkodniki ──", "system"},
    {"rosnące rośliny mogą złapać 🐛 — szansa zależy od pogody i gleby.", "dim"},
    {"gdy są na roślinie: dużo wolniej · nie da się zebrać.", "dim"},
    {"spray / pest [slot] zużywa jeden pestycyd — od razu; klik, jeśli masz 🧪.", "dim"},
    {"shoo / hand / swat [slot] za darmo od lv 1: 20 min, ✋ na robaku, potem zbiór −1 (min. 1).", "dim"},
    {"trzymaj trochę 🧪 przed długą uprawą w kiepską pogodę.", "dim"},
    {"ul obcina szansę na robaki na 8 sąsiednich poletkach (mocniej z ulepszeniami hive).", "dim"},
};

constexpr HelpRow kCompanions[] = {
    {"── dobre sąsiedztwo ──", "system"},
    {"część plonów lubi konkretnych sąsiadów (w pionie i poziomie).", "dim"},
    {"znacznik 🤝 oznacza aktywny bonus sąsiedztwa — darmowa szybkość.", "dim"},
    {"koniczyna dogaduje się z wieloma. próbuj par i patrz na czasy wzrostu.", "dim"},
    {"nie każdy plon ma partnera — odkrywanie tego to część zabawy.", "dim"},
};

constexpr HelpRow kQuests[] = {
    {"── zadania ──", "system"},
    {"jedno aktywne zadanie (na pasku Qpostęp/cel). po ukończeniu 5 min przerwy.", "dim"},
    {"zbiory, sprzedaż, kopanie, podlewanie, gotowanie, obsługa — cele rosną z poziomem.", "dim"},
    {"ukończenie → $ + xp, potem 5 min do następnego. komenda: quest", "dim"},
    {"zadania podpowiadają; prawdziwa wspinaczka to poziom farmera i sklep.", "dim"},
};

constexpr HelpRow kUpgrades[] = {
    {"── ulepszenia ──", "system"},
    {"stały sprzęt farmy — kup raz, potem podnoś tiery.", "dim"},
    {"zakładka: tools → upgrades", "success"},
    {"", "dim"},
    {"📅 weathercal  T1 lv7 · T2 lv16 · T3 lv25", "dim"},
    {"   pokazuje ikonki nadchodzącej pogody w logu", "dim"},
    {"💳 loyalcard   lv10 · 3640$ · tools −10% (min −1$)", "dim"},
    {"👩🍳 cookskill  T1–9 · sukces gotowania 60→100% (baza 50%; 90% na T4)", "dim"},
    {"   T1–4 lv 3 / 4 / 6 / 8 · potem 92–100% na 13 / 18 / 23 / 28 / 33", "dim"},
    {"🌾 harvestskill  T1–6 · obfity zbiór 2→7% (baza 1%)", "dim"},
    {"   lv 1 / 5 / 11 / 15 / 21 / 30 · drogie", "dim"},
    {"🧺 yieldskill   T1 lv19 · T2 lv32 · +1 / +2 sztuki co zbiór", "dim"},
    {"📐 fieldrow    lv14 · 6380$ · pole 4×8 (zasypane)", "dim"},
    {"🐝 hive        T1–4 · lv 17 / 27 / 30 / 34 · 8 sąsiadów −10→20% wzrostu / −45→60% robaków", "dim"},
    {"   postawione skrzynki aktualizują się z ulepszeniem · potem tools buy hive · 970$", "dim"},
    {"   hive <slot>  stawiasz na pustym poletku · dynamit niszczy na amen", "dim"},
    {"", "dim"},
    {"komendy:", "warning"},
    {"  tools upgrades              otwórz biurko ulepszeń", "dim"},
    {"  tools upgrade weathercal    odblokuj / ulepsz kalendarz", "dim"},
    {"  tools upgrade loyalcard     odblokuj kartę stałego klienta", "dim"},
    {"  tools upgrade cookskill     odblokuj / ulepsz umiejętności", "dim"},
    {"  tools upgrade harvestskill  odblokuj / ulepsz wprawę zbieracza", "dim"},
    {"  tools upgrade yieldskill    odblokuj / ulepsz dorodny plon", "dim"},
    {"  tools upgrade hive          odblokuj / ulepsz ul", "dim"},
    {"  tools buy weathercal|loyalcard|cookskill|harvestskill|yieldskill   to samo (alias)", "dim"},
    {"  forecast                    pokaż teraz + kolejne ikonki pogody", "dim"},
    {"  weathercal                  alias forecast", "dim"},
    {"", "dim"},
    {"więcej ulepszeń później (pole, szklarnia…). patrz IDEAS.md", "dim"},
};

constexpr HelpRow kStats[] = {
    {"── statystyki ──", "system"},
    {"komenda: stats  (aliasy: status · ls · ps)", "success"},
    {"pokazuje poziom farmera, pogodę, zadanie, skrót pola", "dim"},
    {"oraz kuchnię: obsłużono · odeszło · ugotowano · spalono · reputacja.", "dim"},
};

constexpr HelpRow kClicks[] = {
    {"── mysz i interfejs ──", "system"},
    {"puste poletko + wybrany plon → plant (−1 z zapasu)", "dim"},
    {"puste poletko + wybrany ul → stawiasz ul", "dim"},
    {"rośnie → water · gotowe ✓ → harvest · 🐛 → spray (albo shoo bez 🧪) · kamień → dig×2", "dim"},
    {"ul na poletku → blast×2 (ul ginie)", "dim"},
    {"przeciągaj pasek tytułu · zoom 125|150|175 · Ctrl+Shift+E / G", "dim"},
};

constexpr HelpRow kCmds[] = {
    {"── lista komend ──", "system"},
    {"ogród:   plant hive water fert spray shoo harvest dig soil confirm cancel", "dim"},
    {"sklep:   shop · shop buy <id> · sell <roślina> [n|all] · sell all", "dim"},
    {"sprzęt:  tools · tools buy <id> · sell watercan|…", "dim"},
    {"kuchnia: kitchen · cook <przepis> · claim · serve [n]", "dim"},
    {"info:    inv stats weather forecast soil quest garden", "dim"},
    {"ulepsz.: tools upgrades · tools upgrade <id> · forecast", "dim"},
    {"system:  zoom 100|125|150|175 · author · clear · reset yes · help [temat]", "dim"},
    {"język:   lang en|pl · zmienia język logu i interfejsu", "dim"},
    {"Tab podpowiada komendy. slotów jest 1–24, albo 1–32 z Dodatkowym rzędem.", "dim"},
};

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

std::span<const HelpPageDef> helpPagesPl() { return kPages; }

LogLines helpOverviewPl() { return helpRowsToLines(kOverview); }

LogLines helpLevelPl(const HelpProgress& progress) {
  const std::string where = progress.max
                                ? "maksymalny poziom — widziałeś już każdy odblokowany plon."
                                : "postęp na tym poziomie: " + std::to_string(progress.into) + "/" +
                                      std::to_string(progress.need) + " xp";
  return {
      {"── poziom farmera ──", "system"},
      {"jesteś na lv " + std::to_string(progress.level) + " / " + std::to_string(kMaxFarmerLevel),
       "success"},
      {where, "dim"},
      {"", "dim"},
      {"zbiory dają trochę xp. prawdziwy postęp to wydawanie potraw przy ladzie.", "dim"},
      {"poziomy odblokowują nowe rośliny w sklepie — to gra na długi dystans.", "dim"},
      {"kolejne palniki i większa lada przychodzą z poziomem farmera. wypatruj znaku ★.", "dim"},
      {"obfite zbiory (harvestskill) i extra sztuki (yieldskill) to płatne ulepszenia, nie "
       "darmowe z poziomem.",
       "dim"},
  };
}

}  // namespace velmora
