"""The eleven part-time workers: a card when each is hired, a card for each one's worry, and a card for the
happiness item that answers it (item i belongs to worker i)."""

HIRED = [
    ("workshop:day alba0@440 gift@660 heart@520,280",
     "Holly is Snowberry's newest helper and the biggest fan of wrapping paper. A little clumsy, always cheerful, "
     "forever hoping it's break time.",
     "홀리는 스노베리의 새내기 일꾼이자 포장지의 열렬한 팬이에요. 조금 덜렁대지만 늘 명랑하고, 쉬는 시간만 손꼽아 기다리죠."),
    ("workshop:day alba1@460 gift@680 sparkles@660,160 notes@360,270",
     "Jasper never takes off his headphones and never admits a bow is hard. He can wrap with his eyes closed. Almost.",
     "재스퍼는 헤드폰을 절대 벗지 않고, 리본 묶기가 어렵다고 인정하는 법도 없어요. 눈 감고도 포장할 수 있대요. 거의요."),
    ("stable:day alba2@420 deer0@660~ sparkles@420,280 notes@300,250",
     "Ivy hums carols from morning to night and believes there's no such thing as too much glitter. The reindeer "
     "tell her their secrets.",
     "아이비는 아침부터 밤까지 캐럴을 흥얼거리고, 반짝이는 많을수록 좋다고 믿어요. 순록들은 아이비에게만 비밀을 털어놓지요."),
    ("workshop:day alba3@400 table@680 gift@640,110 green@730,110",
     "Noel is quiet, careful and the workshop's quality checker. No crooked bow gets past him. He thinks about snacks "
     "more than he lets on.",
     "노엘은 조용하고 꼼꼼한 작업장의 품질 검사원이에요. 삐뚤어진 리본은 절대 못 지나가죠. 간식 생각은 티 내는 것보다 훨씬 많이 해요."),
    ("workshop:day alba4@460 gifts@700 exclaim@540,290",
     "Clara counts everything: gifts, ribbons, steps to the door. Every day she tries to beat yesterday's record, "
     "wearing her lucky mittens.",
     "클라라는 뭐든 세요. 선물, 리본, 문까지의 걸음 수까지. 행운의 벙어리장갑을 끼고 매일 어제의 기록을 깨려고 하죠."),
    ("hill:day alba5@420 gift@620 gold@700,0*0.8 sparkles@660,150 snow",
     "Felix believes wrapping is an art. He picks red paper the way a painter picks paint, and dreams of bows at "
     "night. He is never quite on time.",
     "펠릭스는 포장이 예술이라고 믿어요. 화가가 물감을 고르듯 빨간 포장지를 고르고, 밤엔 리본 꿈을 꾸죠. 시간은 늘 살짝 늦어요."),
    ("house:day alba6@400 int7@660 notes@520,270",
     "Stella is the oldest helper. She once danced on every stage in the land, and now builds toy trains with the "
     "same grace.",
     "스텔라는 가장 나이 많은 일꾼이에요. 한때 온 나라의 무대에서 춤을 췄고, 지금은 그때처럼 우아하게 장난감 기차를 만들어요."),
    ("workshop:night alba7@440 table@700 gift@700,120",
     "Rudy keeps the lists and checks them twice. Calm as a pine forest, he loves the smell of the workshop and stays "
     "up late counting houses.",
     "루디는 명단을 맡아 두 번씩 확인해요. 소나무 숲처럼 차분하고, 작업장 냄새를 좋아하며, 늦게까지 집 수를 세곤 하죠."),
    ("house:day alba8@360 cookies@560 gifts@780 sparkles@780,250",
     "Belle cooks lunch for the whole workshop, then builds gift towers taller than the ladder. Sparkles everywhere is "
     "just how she likes it.",
     "벨은 작업장 모두의 점심을 차린 다음, 사다리보다 높게 선물 탑을 쌓아요. 사방이 반짝반짝해야 마음에 든대요."),
    ("workshop:day alba9@440 gift@660 green@740",
     "Frost is a builder by trade and precise to the second. No gift leaves without a bow, and no bow leaves without "
     "being measured.",
     "프로스트는 목수 출신으로 초 단위까지 정확해요. 리본 없는 선물은 못 나가고, 재어 보지 않은 리본도 못 나가죠."),
    ("town:day alba10@460 sack@640 snow",
     "Gabriel has wrapped gifts on every continent and carries a story from each. One day he'll run his own "
     "workshop. Until then, he's ours.",
     "가브리엘은 모든 대륙에서 선물을 포장해 봤고, 대륙마다 이야기가 있어요. 언젠가 자기 작업장을 차릴 거래요. 그때까진 우리 식구죠."),
]

WORRIES = [
    ("workshop:night alba0@460 sweat@540,290 snow",
     "Holly's hands get so cold in the drafty workshop that her bows come out wobbly. She hides her fingers under "
     "her arms when no one is looking.",
     "외풍이 드는 작업장에서 홀리의 손은 꽁꽁 얼어 리본이 삐뚤빼뚤해요. 아무도 안 볼 때면 손을 겨드랑이에 넣고 녹이죠."),
    ("town:day alba1@460 sweat@540,290 snow",
     "Jasper says he is never cold. His ears are warm under his headphones, but his neck is blue, and he sneezes "
     "every time the door opens.",
     "재스퍼는 하나도 안 춥대요. 헤드폰 덕에 귀는 따뜻하지만 목은 새파래서, 문이 열릴 때마다 재채기를 해요."),
    ("workshop:day alba2@420 table@700 smoke@700,130 question@480,290",
     "The glitter machine jams every afternoon, and Ivy must wait for someone to fix it. Waiting is the one thing "
     "Ivy can't do while humming.",
     "반짝이 기계가 오후마다 고장 나서 아이비는 누가 고쳐 줄 때까지 기다려야 해요. 기다리는 건 흥얼거리면서도 못 하는 일이거든요."),
    ("workshop:night alba3@300 alba0@560 alba4@700 notes@620,280 sweat@360,280",
     "Every evening the workshop sings carols. Noel longs to join in, but he doesn't know the words, so he just moves "
     "his mouth and hopes.",
     "저녁마다 작업장에선 다 함께 캐럴을 불러요. 노엘도 끼고 싶지만 가사를 몰라서, 입만 뻥긋거리며 들키지 않길 바라죠."),
    ("workshop:day alba4@440 gifts@700 sweat@520,290 zzz@520,250",
     "Clara chases her record so hard she forgets to stop. Her lucky mittens are worn thin, and her eyes are heavy by "
     "noon.",
     "클라라는 기록을 쫓느라 쉬는 걸 잊어요. 행운의 장갑은 닳아 해지고, 정오만 되면 눈꺼풀이 무거워지죠."),
    ("hill:dusk alba5@460 sweat@540,290 snow",
     "Felix lives on the far side of Snowberry Hill. The walk takes an hour in deep snow, so he arrives late, cold "
     "and a little sad.",
     "펠릭스는 스노베리 언덕 너머에 살아요. 깊은 눈길을 한 시간이나 걸어야 해서, 매일 늦고 춥고 조금 슬픈 얼굴로 도착하죠."),
    ("workshop:dusk alba6@480 notes@580,280",
     "Stella's knees ache in the cold, and she hasn't danced for years. Sometimes she sways by the window to music "
     "no one else can hear.",
     "추우면 스텔라의 무릎이 시큰거려요. 춤을 못 춘 지도 오래됐죠. 가끔 창가에서 혼자만 들리는 음악에 몸을 흔들어요."),
    ("workshop:night alba7@460 question@540,290 moon@820,330",
     "On Christmas Eve, Rudy is stuck in the workshop. He lies awake wondering if every single house on his list got "
     "its gift.",
     "크리스마스이브에 루디는 작업장을 지켜야 해요. 명단의 모든 집이 선물을 받았을지 궁금해서 밤새 잠을 못 이루죠."),
    ("workshop:day alba8@420 gifts@700 question@500,290",
     "Belle dreams of painting, but the only paint she owns is cake icing. Her towers are tall and tidy, and every box "
     "is plain brown.",
     "벨은 그림을 그리고 싶지만, 가진 물감이라곤 케이크 아이싱뿐이에요. 선물 탑은 높고 반듯하지만, 상자는 전부 밋밋한 갈색이죠."),
    ("workshop:day alba9@460 int4@700 sweat@540,290 exclaim@720,280",
     "The workshop clock runs slow, then fast, then sometimes backwards. Frost, who likes things exact, twitches "
     "whenever it chimes.",
     "작업장 시계는 느렸다가 빨랐다가, 가끔은 거꾸로 가요. 정확한 걸 좋아하는 프로스트는 시계가 울릴 때마다 움찔하죠."),
    ("stable:night alba10@460 deer0@680~",
     "Gabriel has seen every corner of the world, but no corner ever felt like home. At night he tells his stories "
     "to the quiet stable.",
     "가브리엘은 세상 구석구석을 다 봤지만, 집처럼 느껴지는 곳은 없었어요. 밤이면 조용한 마구간에 대고 이야기를 들려주죠."),
]

HAPPY = [
    ("workshop:day alba0@420 hap0@640 heart@500,290",
     "Santa gave Holly a big red mug that is always full of cocoa. Warm hands make perfect bows, and break time has a "
     "very good reason now.",
     "산타는 홀리에게 코코아가 늘 가득한 커다란 빨간 머그를 주었어요. 손이 따뜻하니 리본이 완벽하고, 쉬는 시간엔 좋은 핑계가 생겼죠."),
    ("town:day alba1@440 hap1@660,40 heart@520,290 snow",
     "A long purple scarf, striped like his jumper. \"It's not for warmth,\" says Jasper. \"It's style.\" He hasn't "
     "sneezed since.",
     "스웨터처럼 줄무늬가 들어간 기다란 보라색 목도리. \"따뜻하라고 하는 거 아니야. 멋이지.\" 재스퍼는 그 뒤로 재채기를 안 해요."),
    ("workshop:day alba2@420 hap2@640 sparkles@520,280 notes@300,250",
     "Now Ivy has a toolbox of her own. When the glitter machine jams, she fixes it in a minute, humming all the way.",
     "이제 아이비에게도 자기 공구함이 생겼어요. 반짝이 기계가 멈추면 흥얼거리며 일 분 만에 뚝딱 고쳐 버리죠."),
    ("workshop:night alba3@460 hap3@660,60 notes@560,280 alba0@220",
     "With the songbook in his hands, Noel finally sang. Everyone stopped. His voice was so lovely the kettle stopped "
     "whistling to listen.",
     "노래책을 든 노엘이 드디어 노래했어요. 모두가 멈췄죠. 목소리가 어찌나 고운지 주전자마저 휘파람을 멈추고 귀 기울였대요."),
    ("house:day alba4@420 hap4@620 heart@500,290",
     "Every afternoon at three, the teapot makes Clara sit down. Somehow, after tea, she wraps faster than ever. New "
     "record!",
     "매일 오후 세 시, 찻주전자가 클라라를 자리에 앉혀요. 신기하게도 차를 마시고 나면 더 빨리 포장한대요. 신기록!"),
    ("hill:day alba5@400 hap5@620 heart@480,290 snow",
     "Now Felix sleds down Snowberry Hill in four minutes flat. He arrives early and laughing, with snow in his "
     "ponytail.",
     "이제 펠릭스는 썰매로 스노베리 언덕을 딱 사 분 만에 내려와요. 머리칼에 눈을 묻힌 채 웃으며 일찍 도착하죠."),
    ("school:day alba6@420 hap6@600 kid1@740 kid3@860 notes@560,280",
     "In her new ballet shoes, Stella teaches the town's children to dance every Sunday. Her knees feel twenty years "
     "younger.",
     "새 발레 슈즈를 신은 스텔라는 일요일마다 마을 아이들에게 춤을 가르쳐요. 무릎이 스무 살은 젊어진 것 같대요."),
    ("roof alba7@340 hap7@520,40 sleigh@780,230*0.6",
     "From the roof, Rudy follows the sleigh all night with his telescope. One house, two houses... every one. Then "
     "he sleeps like a log.",
     "루디는 지붕 위에서 망원경으로 밤새 썰매를 따라가요. 한 집, 두 집... 한 집도 빠짐없이. 그러고는 세상모르고 잠들죠."),
    ("workshop:day alba8@380 hap8@580 gifts@780 sparkles@780,250",
     "Belle painted stars, snowmen and little reindeer on every box. Her gift towers are now the prettiest sight in "
     "Snowberry.",
     "벨은 상자마다 별과 눈사람, 작은 순록을 그렸어요. 이제 벨의 선물 탑은 스노베리에서 가장 예쁜 볼거리예요."),
    ("workshop:day alba9@440 hap9@640,60 heart@520,290",
     "The pocket watch ticks exactly right, always. Frost checks it, nods and smiles. He has even forgiven the "
     "workshop clock.",
     "회중시계는 언제나 정확하게 째깍거려요. 프로스트는 시계를 보고 고개를 끄덕이며 웃죠. 작업장 시계도 용서해 줬대요."),
    ("house:night alba10@420 hap10@620 heart@520,290",
     "A tiny kitten found in the snow chose Gabriel. She sleeps in his hat and waits for him at the door. Snowberry "
     "is home now.",
     "눈밭에서 발견된 아기 고양이가 가브리엘을 골랐어요. 그의 모자에서 자고 문 앞에서 그를 기다리죠. 이제 스노베리가 집이에요."),
]

NAMES = ["Holly", "Jasper", "Ivy", "Noel", "Clara", "Felix", "Stella", "Rudy", "Belle", "Frost", "Gabriel"]

SETS = {}
for i, page in enumerate(HIRED):
    SETS[f"SantaCards/SantaAlba/Alba{i + 1:02d}"] = [page]
for i, page in enumerate(WORRIES):
    SETS[f"SantaCards/AlbaGomin/AlbaGomin{i + 1:02d}_{NAMES[i]}"] = [page]
for i, page in enumerate(HAPPY):
    SETS[f"SantaCards/AlbaHappy/AlbaHappy{i + 1:02d}_{NAMES[i]}"] = [page]
