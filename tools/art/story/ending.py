"""Christmas Eve: the sleigh flies, Mrs. Claus comes home and the town wakes to its merriest Christmas."""

SETS = {"SantaCards/SantaEnding": [
    ("workshop:night tall santa@500 alba0@200*0.85 alba3@320*0.85 alba4@680*0.85 alba8@800*0.85 gifts@500,0*0.8",
     "Christmas Eve. The workshop lights burn late, and the last bow is tied by eleven pairs of hands at once.",
     "크리스마스이브. 작업장의 불은 늦도록 꺼지지 않고, 마지막 리본은 스물두 개의 손이 한꺼번에 묶었어요."),
    ("night sleigh@300 sack@300,80 deer6@560*0.8 deer4@700*0.8 deer0@840*0.7 snow",
     "Seven reindeer stamp in the snow. The sleigh is piled so high that Dasher has to stand on tiptoe to see over it.",
     "순록 일곱 마리가 눈밭에서 발을 굴러요. 썰매에 선물을 어찌나 높이 쌓았는지 대셔가 까치발을 들어야 너머가 보였죠."),
    ("sky sleigh@420,80 santa@400,120*0.6 deer6@640,110*0.6 deer5@760,120*0.55 deer0@870,130*0.5",
     "Up they go! Over the rooftops of Snowberry, over the factories and the city, over every house on Rudy's list.",
     "날아올라요! 스노베리의 지붕들 위로, 공장과 도시 위로, 루디의 명단에 있는 모든 집 위로."),
    ("roof santa@640,230*0.6 sack@540,230*0.7 alba7@200 hap7@330,40",
     "Chimney after chimney, gift after gift. Not one house is missed. Rudy, on the roof with his telescope, cheers "
     "every one.",
     "굴뚝 하나, 선물 하나. 한 집도 빠뜨리지 않았어요. 지붕 위에서 망원경을 든 루디는 집마다 환호성을 질렀죠."),
    ("space mrs@520 santa@320 star@800,300 heart@420,240",
     "Near midnight, a star drifts down beside the sleigh. It's Mrs. Claus, home from beyond the moon, right on time.",
     "자정 무렵, 별 하나가 썰매 곁으로 살포시 내려왔어요. 달 너머에서 돌아온 산타 부인이었죠. 딱 맞춰서요."),
    ("workshop:night santa@500 mrs@640*0.9 alba3@200*0.8 alba6@340*0.8 mayor@800*0.8 alba8@920*0.8 notes@260,220 hap8@500,0*0.6",
     "Back at the workshop there's cocoa, cake, a song from Noel and a dance from Stella. Even the mayor forgets the "
     "rent.",
     "작업장에선 코코아와 케이크, 노엘의 노래와 스텔라의 춤이 이어졌어요. 시장님마저 집세 얘기를 깜빡했답니다."),
    ("town:day santa@500 kid0@240 kid1@340 kid2@680 kid3@780 gift@300,0*0.7 green@720,0*0.7 snow",
     "In the morning, Snowberry wakes to the merriest Christmas it has ever seen. And it all began with one small tap.",
     "아침이 오자 스노베리는 그 어느 때보다 즐거운 크리스마스를 맞았어요. 모든 건 작은 톡 한 번에서 시작됐죠."),
    ("workshop:day santa@500*1.15 deer0@760~ heart@620,250 sparkles@320,250",
     "Thank you, partner. Ho ho ho! Merry Christmas, and see you in the workshop tomorrow. There's always another gift "
     "to make.",
     "고마워요, 동업자님. 호호호! 메리 크리스마스, 내일 작업장에서 또 만나요. 만들 선물은 언제나 또 있으니까요."),
]}
