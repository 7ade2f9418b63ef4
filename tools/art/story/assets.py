"""One card per thing the workshop owns: tree decorations, furnishings, reindeer, factories, and the city."""

TREE = [
    ("workshop:day tree@620 deco0@380*1.3 alba0@200 heart@300,280",
     "The first decoration on the workshop tree: a red bauble, round as Santa's cheeks. Holly polished it until she "
     "could see her smile.",
     "작업장 트리의 첫 장식은 산타의 볼처럼 동그란 빨간 방울이었어요. 홀리는 자기 웃음이 비칠 때까지 반짝반짝 닦았죠."),
    ("workshop:day tree@620 deco1@400*1.3 alba3@220 question@300,280",
     "The candy canes are for looking at, not eating. Noel has checked. Twice. And once more, very slowly, with a lick.",
     "지팡이 사탕은 보는 거지 먹는 게 아니에요. 노엘이 확인했어요. 두 번이나요. 그리고 한 번 더, 아주 천천히, 할짝."),
    ("workshop:day tree@620 deco2@380*1.3 kid0@200 notes@440,280",
     "The silver bell rings whenever the door opens, so everyone knows when a customer, a friend or a chilly draught "
     "comes in.",
     "은방울은 문이 열릴 때마다 딸랑 울려요. 그래서 손님이 오든, 친구가 오든, 찬바람이 들어오든 모두가 알 수 있죠."),
    ("workshop:day tree@600 santa@360 alba8@820~ deco3@600,300*0.8 sparkles@600,280",
     "Santa climbed the ladder himself to put the gold star on top. Belle held the ladder. Everyone held their breath.",
     "산타가 직접 사다리에 올라 꼭대기에 금빛 별을 달았어요. 벨은 사다리를 잡았고, 모두가 숨을 죽였지요."),
    ("workshop:day tree@620 deco4@400*1.3 alba9@200",
     "Frost cut this snowflake from a sheet of crystal. All six arms are exactly the same length. He measured.",
     "프로스트가 수정 판을 깎아 이 눈송이를 만들었어요. 여섯 갈래가 모두 똑같은 길이예요. 직접 재 봤대요."),
    ("workshop:night tree@600 deco5@380*1.3 alba2@200 heart@300,280 sparkles@600,200",
     "When the fairy lights came on for the first time, the children outside cheered, and Ivy cried a little. Happy "
     "tears.",
     "요정 전구에 처음 불이 들어오자 밖에 있던 아이들이 환호했고, 아이비는 살짝 울었어요. 기쁨의 눈물이었죠."),
    ("workshop:night tree@620 deco6@400*1.3 alba10@200 moon@820,360",
     "The glass angel came all the way from Gabriel's travels. At night it catches the moonlight and watches over the "
     "workshop.",
     "유리 천사는 가브리엘의 여행길에서 먼 길을 왔어요. 밤이면 달빛을 머금고 작업장을 지켜 주지요."),
    ("school:day tree@620 kid0@240 kid1@360 kid2@860~",
     "The town's children made paper chains at school and draped them round the tree: red, green and slightly sticky.",
     "마을 아이들이 학교에서 종이 사슬을 만들어 트리에 둘러 주었어요. 빨강, 초록, 그리고 살짝 끈적끈적."),
    ("workshop:day tree@620 alba5@300 gift@420 green@200,0*0.8 sparkles@620,210",
     "Felix wrapped a tiny present for every branch. They are empty, but each one is a small work of art.",
     "펠릭스는 나뭇가지마다 작은 선물을 포장해 달았어요. 속은 비었지만, 하나하나가 작은 예술 작품이에요."),
    ("workshop:night tree@620 alba6@320 notes@420,280 sparkles@620,220",
     "Stella taught the tree a trick: if you hum, the lights twinkle in time. Nobody knows how. Stella just smiles.",
     "스텔라는 트리에게 재주를 하나 가르쳤어요. 콧노래를 부르면 박자에 맞춰 불빛이 반짝여요. 비결은 스텔라만 알고 웃을 뿐이죠."),
    ("night tall tree@500*1.3 santa@260 kid3@760 snow",
     "At midnight, with every decoration in place, the workshop tree glows like a lantern for the whole of Snowberry.",
     "자정, 모든 장식이 제자리를 찾자 작업장 트리는 스노베리 온 마을을 비추는 등불처럼 환하게 빛났어요."),
]

INTERIOR = [
    ("house:day int0@600*1.6 santa@320",
     "Santa's old rocking chair made the long trip from the north. It creaks out a carol when you rock it, if you're "
     "patient.",
     "산타의 낡은 흔들의자는 북쪽에서 먼 길을 함께 왔어요. 천천히 흔들면 삐걱삐걱 캐럴을 불러 준답니다."),
    ("workshop:night int1@640*1.6 alba0@300 heart@380,280",
     "With a fire roaring, the workshop finally warmed up. Socks dried, cocoa steamed, and nobody's breath hung in the "
     "air any more.",
     "벽난로에 불이 활활 타오르자 작업장이 드디어 따뜻해졌어요. 양말은 마르고 코코아는 김이 나고, 이제 입김도 안 보여요."),
    ("town:day int2@500,140*1.2 kid1@300 kid2@700~",
     "A wreath of pine and holly berries on the door tells the whole town: come in, it's warm in here.",
     "문에 걸린 솔잎과 호랑가시 열매 화환이 온 마을에 말해요. 어서 들어와요, 여긴 따뜻해요."),
    ("house:night int3@600,120*1.5 alba4@300",
     "Santa hung a stocking for every helper, each with a name stitched on. Clara counted them. Eleven. Perfect.",
     "산타는 일꾼마다 이름을 수놓은 양말을 걸었어요. 클라라가 세어 봤죠. 열한 개. 완벽해요."),
    ("workshop:day int4@640*1.5 alba9@320 sweat@400,290",
     "The cuckoo clock sings the hour and sometimes, if it's in the mood, the half hour too. Frost keeps an eye on it.",
     "뻐꾸기시계는 정시마다 노래하고, 기분이 내키면 삼십 분에도 노래해요. 프로스트가 늘 지켜보고 있죠."),
    ("house:day int5@640*1.6 santa@320",
     "The bookshelf holds Santa's favourite stories, every child's letter from every year, and one cookbook with "
     "cocoa stains.",
     "책장에는 산타가 아끼는 이야기책과 해마다 받은 아이들의 편지, 그리고 코코아 얼룩이 묻은 요리책 한 권이 있어요."),
    ("house:day int6@500*2 deer0@500*0.8 zzz@600,210",
     "The cosy rug is where Dasher naps when she sneaks in from the stable. Nobody tells her off. It's a very good rug.",
     "포근한 러그는 대셔가 마구간에서 몰래 들어와 낮잠 자는 곳이에요. 아무도 혼내지 않아요. 정말 좋은 러그거든요."),
    ("workshop:day int7@600*1.5 alba6@300 sparkles@640,240",
     "Stella built a toy train that runs all round the workshop. It delivers ribbons, tape and, on Fridays, cookies.",
     "스텔라가 작업장을 한 바퀴 도는 장난감 기차를 만들었어요. 리본과 테이프를 나르고, 금요일엔 쿠키도 날라요."),
    ("house:night int8@600*1.5 santa@320 notes@620,250",
     "Wind up the music box and it plays the lullaby Santa's mother used to sing. The busiest room goes quiet for a "
     "moment.",
     "오르골 태엽을 감으면 산타의 어머니가 불러 주던 자장가가 흘러나와요. 가장 바쁜 방도 잠시 조용해지죠."),
    ("house:night int9@620*1.6 alba3@340 notes@560,280",
     "Somehow the grand piano fitted through the door. Noel plays it after closing time, and the whole street stops "
     "to listen.",
     "그랜드 피아노가 어떻게 문을 통과했는지는 몰라요. 문 닫은 뒤 노엘이 피아노를 치면 온 거리가 멈춰 귀를 기울여요."),
    ("house:night int10@500,200*1.3 alba8@300 sparkles@520,250",
     "The chandelier sparkles with a hundred little candles. Belle says it's the fanciest thing in Snowberry, after "
     "her gift towers.",
     "샹들리에는 작은 촛불 백 개로 반짝여요. 벨 말로는 자기 선물 탑 다음으로 스노베리에서 가장 멋진 물건이래요."),
    ("workshop:day int11@600*1.5 kid3@620,60*0.9 kid0@300",
     "The rocking horse was the very first toy Santa ever made. It still rocks, and the children queue up to ride it.",
     "흔들 목마는 산타가 처음으로 만든 장난감이에요. 지금도 잘 흔들려서 아이들이 줄을 서서 타지요."),
    ("workshop:day int12@620*1.5 alba8@320 heart@420,280",
     "Belle baked a gingerbread house so detailed it has a tiny workshop inside, with a tiny Santa and a tiny cocoa "
     "mug.",
     "벨이 구운 진저브레드 하우스는 어찌나 정교한지, 안에 작은 작업장과 작은 산타, 작은 코코아 머그까지 있어요."),
]

DEER = [
    ("stable:day deer0@500*1.2 heart@600,270",
     "Dasher is the littlest reindeer and the bossiest. She came with Santa from the north and still thinks she's in "
     "charge. She usually is.",
     "대셔는 가장 어리고 가장 대장 노릇 하는 순록이에요. 북쪽에서 산타와 함께 왔고, 아직도 자기가 대장인 줄 알죠. 대개는 맞아요."),
    ("town:day deer1@500*1.2 notes@600,270",
     "Dancer arrived with a bell round her neck, so now nobody can sneak up on anybody. She dances when she's happy, "
     "which is always.",
     "댄서는 목에 방울을 달고 왔어요. 덕분에 이제 누구도 몰래 다가올 수 없죠. 댄서는 기쁠 때 춤추는데, 늘 기뻐요."),
    ("hill:day deer2@520*1.2 alba0@260 snow",
     "Prancer wears the scarf Holly knitted him and refuses to take it off, even in summer. He prances about to show "
     "it off.",
     "프랜서는 홀리가 떠 준 목도리를 여름에도 안 벗어요. 자랑하려고 이리저리 겅중겅중 뛰어다니죠."),
    ("stable:day deer3@500*1.2 exclaim@600,290 gift@760",
     "Vixen is clever and a little sly. She has learned to open the cookie tin with her antlers. Nobody can prove it.",
     "빅슨은 영리하고 살짝 능청스러워요. 뿔로 쿠키 통을 여는 법을 터득했대요. 증거는 아무도 없지만요."),
    ("night deer4@500*1.2 snow",
     "Comet's antlers are strung with little lights, so the sleigh can find its way home through the thickest snow.",
     "코밋의 뿔에는 작은 전구가 달려 있어서, 아무리 눈보라가 쳐도 썰매가 집으로 가는 길을 찾을 수 있어요."),
    ("town:day deer5@540*1.2 kid1@300 heart@400,210",
     "Cupid, white as fresh snow, is gentle with the children. Whoever pats her nose feels a little warmer inside.",
     "갓 내린 눈처럼 하얀 큐피드는 아이들에게 다정해요. 큐피드의 코를 쓰다듬으면 마음이 조금 따뜻해지죠."),
    ("hill:dusk deer6@520*1.25 santa@240 sparkles@620,290",
     "Blitzen, gold from nose to tail, leads the team. When he stamps his hoof, the whole sleigh knows it's time to "
     "fly.",
     "코끝부터 꼬리까지 황금빛인 블리첸이 무리를 이끌어요. 블리첸이 발을 구르면, 썰매 전체가 날아오를 때가 된 걸 알죠."),
]

FACTORY = [
    ("hill:day factory0@600 alba5@300",
     "The Wrapping Mill by the river turns out paper by the mile: striped, spotted, and Felix's favourite, plain red.",
     "강가의 포장지 공장은 포장지를 몇 킬로미터씩 뽑아내요. 줄무늬, 물방울, 그리고 펠릭스가 좋아하는 새빨간 민무늬까지."),
    ("hill:day factory1@600 alba3@300",
     "At the Ribbon Works, ribbons curl themselves. Noel inspects the first one every morning and says, "
     "\"Acceptable.\" High praise.",
     "리본 공장에선 리본이 저절로 돌돌 말려요. 노엘은 매일 아침 첫 리본을 검사하고 \"합격\"이라고 해요. 엄청난 칭찬이죠."),
    ("hill:day factory2@600 alba0@300 zzz@360,280",
     "The Teddy Factory on the hill makes bears so soft that the workers sometimes fall asleep hugging the samples.",
     "언덕 위 곰인형 공장의 곰은 어찌나 푹신한지, 직원들이 견본을 끌어안고 잠들곤 해요."),
    ("town:day factory3@620 alba9@320",
     "Tiny doors, tiny chairs, tiny chimneys. The Doll House Plant is the only place where Frost needs a magnifying "
     "glass.",
     "작은 문, 작은 의자, 작은 굴뚝. 인형의 집 공장은 프로스트가 돋보기를 써야 하는 유일한 곳이에요."),
    ("town:day factory4@620 mayor@320",
     "Little cars roll off the line straight to the loading bay. The mayor drives one round his office when nobody's "
     "looking.",
     "작은 자동차들이 생산 라인에서 곧장 짐칸으로 굴러가요. 시장님은 아무도 안 볼 때 집무실에서 하나를 몰고 다닌대요."),
    ("town:day factory5@620 kid2@320 kid3@420 heart@380,220",
     "The whole street smells of peppermint. The Candy Factory has one rule: taste-testers must share.",
     "온 거리에 박하 향이 가득해요. 사탕 공장의 규칙은 딱 하나, 맛보기 담당은 꼭 나눠 먹어야 해요."),
    ("hill:day factory6@600 alba7@300",
     "The Card Press prints Christmas cards by the thousand. Each one says something kind, so nobody is left out.",
     "카드 인쇄소는 크리스마스카드를 수천 장씩 찍어요. 한 장 한 장에 다정한 말이 적혀 있어서 아무도 소외되지 않아요."),
    ("hill:dusk factory7@600 alba2@300 sparkles@380,280",
     "In the Ornament Kiln, glass is blown into baubles, bells and stars. Ivy has asked, politely, for more glitter.",
     "장식품 가마에서는 유리를 불어 방울과 종과 별을 만들어요. 아이비는 반짝이를 더 넣어 달라고 정중히 부탁했대요."),
    ("hill:day factory8@600 alba7@300 question@360,280",
     "At the Puzzle Works every puzzle is tested three times. Rudy once found the missing piece in his own pocket.",
     "퍼즐 공장에서는 모든 퍼즐을 세 번씩 맞춰 봐요. 루디는 한 번 잃어버린 조각을 자기 주머니에서 찾았대요."),
    ("town:dusk factory9@620 alba4@320 snow",
     "Each snow globe holds a tiny Snowberry. Shake it, and it snows on a tiny workshop, just like this one.",
     "스노볼마다 작은 스노베리가 들어 있어요. 흔들면 작은 작업장 위로 눈이 내려요. 꼭 이곳처럼요."),
    ("hill:night factory10@600 alba10@300 star@820,330",
     "The Rocket Toy Works makes rockets that really whoosh. Gabriel says one day they'll build a real one and deliver "
     "gifts to the moon.",
     "로켓 장난감 공장의 로켓은 진짜로 슝 날아가요. 가브리엘은 언젠가 진짜 로켓을 만들어 달에도 선물을 배달할 거래요."),
]

SETS = {"City/C1": [
    ("city:dusk santa@500 snow",
     "Beyond the hills lies the city, where Santa's shops glow on every corner. Snowberry's gifts travel far, but "
     "they always come home for Christmas.",
     "언덕 너머 도시에는 모퉁이마다 산타의 가게가 불을 밝혀요. 스노베리의 선물은 멀리멀리 가지만, 크리스마스엔 늘 집으로 돌아와요.")]}
for prefix, pages in (("SantaTreeDeco/TreeDeco", TREE), ("SantaInterior/Interior", INTERIOR),
                      ("SantaDeer/Deer", DEER), ("SantaFactory/Factory", FACTORY)):
    for i, page in enumerate(pages):
        SETS[f"SantaCards/{prefix}{i + 1:02d}"] = [page]
