<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Accessibility</name>
    <message>
        <source>、</source>
        <translation>; </translation>
    </message>
    <message>
        <source>%1 %2、先月 %3</source>
        <translation>%1 %2, last month %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1月の価格：%2。</source>
        <translation>Prices of month %1: %2.</translation>
    </message>
    <message>
        <source>%1の持ち株：%2、資金 %3。</source>
        <translation>%1 holds %2, cash %3. </translation>
    </message>
    <message>
        <source>%1の資金 %2、総資産 %3。持ち株：%4。</source>
        <translation>%1&apos;s cash %2, worth %3. Holdings: %4.</translation>
    </message>
    <message>
        <source>%1を%2、持ち株 %3。資金 %4、金額 %5、取引後 %6。</source>
        <translation>%2 of %1, %3 held. Cash %4, amount %5, cash after %6.</translation>
    </message>
    <message>
        <source>%1の数量</source>
        <translation>Quantity of %1</translation>
    </message>
    <message>
        <source>今月の出来事：%1</source>
        <translation>This month&apos;s event: %1</translation>
    </message>
    <message>
        <source>%1マス目：%2</source>
        <translation>Square %1: %2</translation>
    </message>
    <message>
        <source>%1月。サイコロは%2、%3マス進みます。</source>
        <translation>Month %1. The die shows %2: %3 squares to walk.</translation>
    </message>
    <message>
        <source>%1マス目に止まりました。%2</source>
        <translation>Stopped on square %1. %2</translation>
    </message>
    <message>
        <source>%1を%2買い</source>
        <translation>bought %2 %1</translation>
    </message>
    <message>
        <source>%1を%2売り</source>
        <translation>sold %2 %1</translation>
    </message>
    <message>
        <source>%1：%2。</source>
        <translation>%1: %2. </translation>
    </message>
    <message>
        <source>取引なし</source>
        <translation>no trade</translation>
    </message>
    <message>
        <source>ゲームを選ぶ画面へ進みます。キー：Enter</source>
        <translation>Goes on to choose a game. Key: Enter</translation>
    </message>
    <message>
        <source>ルールを開きます。キー：F1</source>
        <translation>Opens the rules. Key: F1</translation>
    </message>
    <message>
        <source>イベント表のエディタを開きます。キー：E</source>
        <translation>Opens the event table editor. Key: E</translation>
    </message>
    <message>
        <source>このゲームを作った人です。</source>
        <translation>Who made this game.</translation>
    </message>
    <message>
        <source>タイトルの絵</source>
        <translation>Title picture</translation>
    </message>
    <message>
        <source>スタート時の資金（1万円単位）</source>
        <translation>Starting cash (in ¥10,000)</translation>
    </message>
    <message>
        <source>矢印キーで1万円ずつ変わります。</source>
        <translation>The arrow keys change it by ¥10,000.</translation>
    </message>
    <message>
        <source>金の王者 ランキング ＢＥＳＴ30</source>
        <translation>Kings of Gold: the BEST 30</translation>
    </message>
    <message>
        <source>あなたの名前</source>
        <translation>Your name</translation>
    </message>
    <message>
        <source>8文字まで。</source>
        <translation>Up to 8 characters.</translation>
    </message>
    <message>
        <source>イベントファイルを読んだあと、この資金と名前でゲームを始めます。キー：Enter</source>
        <translation>Starts the game with this cash and name once an event file is read. Key: Enter</translation>
    </message>
    <message>
        <source>あなたの資金と持ち株</source>
        <translation>Your cash and holdings</translation>
    </message>
    <message>
        <source>今月の出来事</source>
        <translation>This month&apos;s event</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>矢印キーで1つずつ、数字キーで数量を入れられます。</source>
        <translation>The arrow keys move it by one; type digits to enter a quantity.</translation>
    </message>
    <message>
        <source>金額</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>選んだ数量を売り買いします。キー：Enter</source>
        <translation>Trades the chosen quantity. Key: Enter</translation>
    </message>
    <message>
        <source>キー：B</source>
        <translation>Key: B</translation>
    </message>
    <message>
        <source>キー：S</source>
        <translation>Key: S</translation>
    </message>
    <message>
        <source>次の銘柄へ移ります。キー：N</source>
        <translation>Moves on to the next asset. Key: N</translation>
    </message>
    <message>
        <source>今月の取引を終えます。キー：D</source>
        <translation>Ends this month&apos;s trading. Key: D</translation>
    </message>
    <message>
        <source>今月の為替＆株価</source>
        <translation>This Month&apos;s Market</translation>
    </message>
    <message>
        <source>今月と先月の価格</source>
        <translation>This and last month&apos;s prices</translation>
    </message>
    <message>
        <source>月とプレイ時間</source>
        <translation>Month and play time</translation>
    </message>
    <message>
        <source>ゲームをやめます（確かめてから）。キー：End</source>
        <translation>Ends the game, after a question. Key: End</translation>
    </message>
    <message>
        <source>みんなの持ち株</source>
        <translation>Everyone&apos;s holdings</translation>
    </message>
    <message>
        <source>みんなの資産</source>
        <translation>Everyone&apos;s cash</translation>
    </message>
    <message>
        <source>みんなの性格</source>
        <translation>Everyone&apos;s temperament</translation>
    </message>
    <message>
        <source>止まったマス</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>すごろくの盤</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>コマ</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>%1の決算</source>
        <translation>Settlement of %1</translation>
    </message>
    <message>
        <source>タイトルに戻ります。キー：Enter</source>
        <translation>Back to the title. Key: Enter</translation>
    </message>
    <message>
        <source>ページ</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>矢印キーでページを移ります。</source>
        <translation>The arrow keys turn the pages.</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>このページのイベントの説明です。</source>
        <translation>The description of this page&apos;s event.</translation>
    </message>
    <message>
        <source>%1は変動しない</source>
        <translation>%1 does not change</translation>
    </message>
    <message>
        <source>%1の価格</source>
        <translation>Price of %1</translation>
    </message>
    <message>
        <source>一年のコード</source>
        <translation>Year code</translation>
    </message>
    <message>
        <source>入れてEnterで、その一年を遊びます。</source>
        <translation>Type it and press Enter to play that year.</translation>
    </message>
    <message>
        <source>ランキングの年</source>
        <translation>Ranked years</translation>
    </message>
    <message>
        <source>矢印キーで選び、「この年に挑戦」で遊びます。</source>
        <translation>Choose with the arrow keys, then play it with Challenge this year.</translation>
    </message>
    <message>
        <source>ルール</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Escで閉じます。</source>
        <translation>Esc closes it.</translation>
    </message>
</context>
<context>
    <name>AdviseCommand</name>
    <message>
        <source>一年 %1、%2月の取引の初めから（あなたの資金 %3）
</source>
        <translation>Year %1, from the start of month %2&apos;s trading (your cash %3)
</translation>
    </message>
    <message>
        <source>候補</source>
        <translation>Candidate</translation>
    </message>
    <message>
        <source>勝つ割合</source>
        <translation>Wins</translation>
    </message>
    <message>
        <source>決算の平均</source>
        <translation>Mean total</translation>
    </message>
    <message>
        <source>95 %の範囲</source>
        <translation>95 % range</translation>
    </message>
    <message>
        <source>%1～%2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>* は勝つ割合が確かにいちばん高い候補、= はいちばんとの差が誤差のうちの候補
（差の95 %の範囲が0を含む）。候補ごとに%1の未来を遊んだ結果です。
見えないもの（さいころ、ＣＯＰの気性のうち名前に出ない分と取引）は
未来ごとに引き直し、この月のあとはあなたの席を「%2」が遊びます。
</source>
        <translation>* marks the candidate that surely wins most often, = one whose difference from the best
is within the noise (the 95 % range of the difference holds 0). Each candidate played %1 futures.
What you cannot see (the dice, the part of the COPs&apos; temperaments their labels do not
show, their trades) is drawn afresh in every future, and after this month your seat
is played by &quot;%2&quot;.
</translation>
    </message>
</context>
<context>
    <name>BalanceLabWindow</name>
    <message>
        <source>先読みの上限（値段を先に知り、毎月いちばん上がる資産に乗りかえた総資産）は平均 %1、中央値 %2。どの年も値段が0以下になったことがあり、先読みの上限があなたの総資産の上限にならないので、その割合は出しません。</source>
        <translation>Foresight ceiling (the worth had you known the prices and moved each month into the asset that rises most): mean %1, median %2. Every year had a price at 0 or below, where the ceiling bounds no play, so your share of it is not given.</translation>
    </message>
    <message>
        <source>先読みの上限（値段を先に知り、毎月いちばん上がる資産に乗りかえた総資産）は平均 %1、中央値 %2。あなたの総資産は平均してその%3です（値段が0以下になった%4年は除く）。</source>
        <translation>Foresight ceiling (the worth had you known the prices and moved each month into the asset that rises most): mean %1, median %2. Your total was on average %3 of it (left out: %4 years with a price at 0 or below).</translation>
    </message>
    <message>
        <source>バランス検証</source>
        <translation>Balance Lab</translation>
    </message>
    <message>
        <source> 年</source>
        <translation> years</translation>
    </message>
    <message>
        <source> 万円</source>
        <translation> × ¥10,000</translation>
    </message>
    <message>
        <source>検証する</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>年数</source>
        <translation>Years</translation>
    </message>
    <message>
        <source>開始資金</source>
        <translation>Starting cash</translation>
    </message>
    <message>
        <source>あなた</source>
        <translation>You</translation>
    </message>
    <message>
        <source>優勝</source>
        <translation>Wins</translation>
    </message>
    <message>
        <source>平均</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>中央値</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>最高</source>
        <translation>Highest</translation>
    </message>
    <message>
        <source>ダブルクリックで、そのイベントのページへ移ります。</source>
        <translation>Double-click a warning to go to its event&apos;s page.</translation>
    </message>
    <message>
        <source>優勝の割合</source>
        <translation>Wins</translation>
    </message>
    <message>
        <source>総資産の幅</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>値段の帯</source>
        <translation>Price bands</translation>
    </message>
    <message>
        <source>月末のマス</source>
        <translation>Month ends</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warnings</translation>
    </message>
    <message>
        <source>%1年を検証しています…</source>
        <translation>Playing %1 years…</translation>
    </message>
    <message>
        <source>中止しました（%1年まで）。</source>
        <translation>Stopped after %1 years.</translation>
    </message>
    <message>
        <source>イベント%1のページへ</source>
        <translation>Go to event %1&apos;s page</translation>
    </message>
    <message>
        <source>警告はありません。</source>
        <translation>No warnings.</translation>
    </message>
    <message>
        <source>警告（%1）</source>
        <translation>Warnings (%1)</translation>
    </message>
    <message>
        <source>この表ではゲームを始められないため、検証しません。
%1</source>
        <translation>A game cannot start with this table, so it is not played.
%1</translation>
    </message>
    <message>
        <source>%1年を検証しました（シード 1 から、開始資金 %2、あなたは%3）。</source>
        <translation>Played %1 years (from seed 1, starting cash %2, you: %3).</translation>
    </message>
    <message>
        <source>年末の総資産の幅（ひげ 5～95%、箱 25～75%、横線 中央値）</source>
        <translation>Year-end totals (whiskers 5–95%, box 25–75%, line: median)</translation>
    </message>
    <message>
        <source>5～95%</source>
        <translation>5–95%</translation>
    </message>
    <message>
        <source>月（0 は開始の値段）</source>
        <translation>Month (0 is the opening price)</translation>
    </message>
    <message>
        <source>月末に止まったマス（%1回のうち）</source>
        <translation>Squares that ended a month (of %1)</translation>
    </message>
    <message>
        <source>止まった割合</source>
        <translation>Share of month ends</translation>
    </message>
    <message>
        <source>どのマスも同じなら</source>
        <translation>If every square were alike</translation>
    </message>
    <message>
        <source>マス</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>先読みの上限（値段を先に知り、毎月いちばん上がる資産に乗りかえた総資産）は平均 %1、中央値 %2。あなたの総資産は平均してその%3です。</source>
        <translation>Foresight ceiling (the worth had you known the prices and moved each month into the asset that rises most): mean %1, median %2. Your total was on average %3 of it.</translation>
    </message>
    <message>
        <source>マスの重み</source>
        <translation>Squares</translation>
    </message>
    <message>
        <source>%1 ±%2</source>
        <translation>%1 ±%2</translation>
    </message>
    <message>
        <source>重みを量る</source>
        <translation>Weigh</translation>
    </message>
    <message>
        <source>元の表と比べる</source>
        <translation>Compare with the table as it was</translation>
    </message>
    <message>
        <source>いまの表を、読み込んだとき（保存したとき）の表と同じ年で比べます。保存はしません。</source>
        <translation>Plays the table as it stands against the table as last loaded or saved, on the same years. Nothing is saved.</translation>
    </message>
    <message>
        <source>マスごとに値段をすべて「変化なし」にした表を、いまの表と同じ年で遊んで比べます。</source>
        <translation>Each square&apos;s prices are made &quot;no change&quot; in turn, and that table is played against this one on the same years.</translation>
    </message>
    <message>
        <source>元の表</source>
        <translation>As it was</translation>
    </message>
    <message>
        <source>いまの表</source>
        <translation>As it stands</translation>
    </message>
    <message>
        <source>差（ポイント、95%区間）</source>
        <translation>Change (points, 95 % interval)</translation>
    </message>
    <message>
        <source>表ごとの年数</source>
        <translation>Years a table</translation>
    </message>
    <message>
        <source>元の表といまの表を%1年ずつ比べています…</source>
        <translation>Comparing the table as it was and as it stands, %1 years each…</translation>
    </message>
    <message>
        <source>35マスと4つの資産の重みを、表ごとに%1年で量っています…</source>
        <translation>Weighing 35 squares and 4 assets, %1 years a table…</translation>
    </message>
    <message>
        <source>中止しました。</source>
        <translation>Stopped.</translation>
    </message>
    <message>
        <source>マス%1：値段を決めないマスです</source>
        <translation>Square %1 sets no price</translation>
    </message>
    <message>
        <source>%1（始値のまま）</source>
        <translation>%1 (opening price kept)</translation>
    </message>
    <message>
        <source>%1 → %2、決算の平均 %3円</source>
        <translation>%1 → %2, mean worth %3 yen</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>あなたの遊び方ごとの優勝：%1</source>
        <translation>Your wins by way of playing: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>いまの表を元の表と%1年ずつ、同じ年で比べました（保存はしていません）。</source>
        <translation>The table as it stands against the table as it was, %1 years each on the same years (nothing saved).</translation>
    </message>
    <message>
        <source>この表なら検証できます。「検証する」を押してください。</source>
        <translation>This table can be played: press Play.</translation>
    </message>
    <message>
        <source>検証しているのは、エディタで変える前の表です。終わったら「検証する」で、いまの表を検証してください。</source>
        <translation>This run plays the table as it was before your latest edits; when it ends, press Play to play the table as it stands now.</translation>
    </message>
    <message>
        <source>この数字は、エディタで変える前の表のものです。「検証する」で、いまの表を検証します。</source>
        <translation>These figures are of the table before your latest edits. Press Play to play the table as it stands now.</translation>
    </message>
    <message>
        <source>「マスの重み」が量っているのは、変える前の表です。</source>
        <translation>Squares is weighing the table as it was before your latest edits.</translation>
    </message>
    <message>
        <source>「マスの重み」の数字は、変える前の表のものです。もう一度量ると、いまの表になります。</source>
        <translation>The figures under Squares are of the table before your latest edits; weigh again for the table as it stands now.</translation>
    </message>
    <message>
        <source>いちばん大きな変化</source>
        <translation>Largest change</translation>
    </message>
    <message>
        <source>マス%1：%2
%3</source>
        <translation>Square %1: %2
%3</translation>
    </message>
    <message>
        <source>誤差を超える変化です。</source>
        <translation>A change beyond the noise.</translation>
    </message>
    <message>
        <source>誤差のうちの変化です。</source>
        <translation>A change within the noise.</translation>
    </message>
    <message>
        <source>表ごとに%1年で、あなたの遊び方%2通りそれぞれに量りました。差はポイント、±は95%区間です（どの表も同じ年で遊んでいます）。太字は誤差を超える変化で、%3通りを比べるので95%区間の%4倍の幅で見ています。</source>
        <translation>Weighed on %1 years a table, for each of %2 ways of playing your seat. Changes in points, ± the 95 % interval (every table plays the same years). Bold: beyond the noise; as %3 changes are compared, the noise is %4 times the 95 % interval.</translation>
    </message>
    <message>
        <source>マス%1 %2：%3（ダブルクリックでそのページへ）</source>
        <translation>Square %1 %2: %3 (double-click for its page)</translation>
    </message>
    <message>
        <source>差 %1 ±%2</source>
        <translation>spread %1 ±%2</translation>
    </message>
    <message>
        <source> ポイント</source>
        <translation> points</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source> マス</source>
        <translation> squares</translation>
    </message>
    <message>
        <source> 秒</source>
        <translation> s</translation>
    </message>
    <message>
        <source>コンピュータ3人の差</source>
        <translation>COPs apart</translation>
    </message>
    <message>
        <source>取引を続ける人の下限</source>
        <translation>Keeps trading, lowest</translation>
    </message>
    <message>
        <source>取引を続ける人の上限</source>
        <translation>Keeps trading, highest</translation>
    </message>
    <message>
        <source>取引しない人の上限</source>
        <translation>Never trades, highest</translation>
    </message>
    <message>
        <source>変えるマス</source>
        <translation>Squares changed</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>確かめる年数</source>
        <translation>Years to confirm</translation>
    </message>
    <message>
        <source>取引を続ける人</source>
        <translation>Keeps trading</translation>
    </message>
    <message>
        <source>～</source>
        <translation>–</translation>
    </message>
    <message>
        <source>取引しない人</source>
        <translation>Never trades</translation>
    </message>
    <message>
        <source>まで</source>
        <translation>at most</translation>
    </message>
    <message>
        <source>調整する</source>
        <translation>Tune</translation>
    </message>
    <message>
        <source>値段を変えるマスをできるだけ少なくして目標に近づける案を、どの案も同じ年で遊んで探し、探すのに使わなかった新しい年で確かめます。</source>
        <translation>Looks for price edits on as few squares as it can that bring the table to the targets, every proposal played on the same years, then confirms each on fresh years the search never played.</translation>
    </message>
    <message>
        <source>案</source>
        <translation>Proposal</translation>
    </message>
    <message>
        <source>資産</source>
        <translation>Asset</translation>
    </message>
    <message>
        <source>いまの値段</source>
        <translation>Price now</translation>
    </message>
    <message>
        <source>新しい値段</source>
        <translation>New price</translation>
    </message>
    <message>
        <source>案の変更</source>
        <translation>The proposal&apos;s edits</translation>
    </message>
    <message>
        <source>適用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>選んだ案の値段をエディタの表に入れます（保存はしません）。エディタの Ctrl+Z か「元に戻す」で戻せます。</source>
        <translation>Puts the chosen proposal&apos;s prices into the editor&apos;s table (not saved). Ctrl+Z in the editor or Undo takes them back out.</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>適用した案を取り消して、エディタの表を適用する前に戻します。</source>
        <translation>Takes the applied proposal back out: the editor&apos;s table as it was before.</translation>
    </message>
    <message>
        <source>調整しています…（候補を%1通り遊びました）</source>
        <translation>Tuning… (%1 candidates played)</translation>
    </message>
    <message>
        <source>調整しています…</source>
        <translation>Tuning…</translation>
    </message>
    <message>
        <source>候補を%1通り、どれも同じ%2年で遊び、案ごとに新しい%3年で確かめました（±は95%区間）。</source>
        <translation>Played %1 candidates, each on the same %2 years, and confirmed each proposal on %3 fresh years (± the 95 % interval). </translation>
    </message>
    <message>
        <source>時間の上限で止めました。</source>
        <translation>Stopped at the time limit. </translation>
    </message>
    <message>
        <source>この表はもう目標のうちです。</source>
        <translation>This table already meets the targets. </translation>
    </message>
    <message>
        <source>目標に近づく変更は見つかりませんでした。</source>
        <translation>No edit brings it closer to the targets. </translation>
    </message>
    <message>
        <source>届かなかった目標：%1</source>
        <translation>Targets not reached: %1</translation>
    </message>
    <message>
        <source>取引を続ける人
%1～%2%</source>
        <translation>Keeps trading
%1–%2 %</translation>
    </message>
    <message>
        <source>取引しない人
%1%まで</source>
        <translation>Never trades
≤ %1 %</translation>
    </message>
    <message>
        <source>コンピュータ3人
差%1ポイントまで</source>
        <translation>COP spread
≤ %1 points</translation>
    </message>
    <message>
        <source>%1マスを変える</source>
        <translation>Squares changed: %1</translation>
    </message>
    <message>
        <source>案を選ぶと、その変更がここに出ます。</source>
        <translation>Choose a proposal to see its edits here.</translation>
    </message>
    <message>
        <source>マス%1：%2（ダブルクリックでそのページへ）</source>
        <translation>Square %1: %2 (double-click for its page)</translation>
    </message>
    <message>
        <source>この案は、新しい年でどの目標のうちにもあります。</source>
        <translation>On fresh years this proposal meets every target.</translation>
    </message>
    <message>
        <source>この案で届かない目標：%1</source>
        <translation>Targets this proposal misses: %1</translation>
    </message>
    <message>
        <source>エディタの表が調整したときから変わったので、案は適用できません。エディタで元に戻すか、もう一度調整してください。</source>
        <translation>The editor&apos;s table has changed since the tuning, so no proposal can be applied. Undo in the editor, or tune again.</translation>
    </message>
    <message>
        <source>エディタに入れられませんでした（エディタが閉じているか、表が変わっています）。</source>
        <translation>Could not put it into the editor (the editor is closed or its table changed).</translation>
    </message>
    <message>
        <source>エディタの表に入れました（マス%1、保存はしていません）。</source>
        <translation>Put into the editor&apos;s table (squares %1; not saved).</translation>
    </message>
    <message>
        <source>元に戻せませんでした（エディタが閉じています）。</source>
        <translation>Could not undo (the editor is closed).</translation>
    </message>
    <message>
        <source>エディタの表を、適用する前に戻しました。</source>
        <translation>The editor&apos;s table is back as it was before the proposal.</translation>
    </message>
    <message>
        <source>表の点検：この表ではゲームを始められません。%1</source>
        <translation>Table check: no game can start on this table. %1</translation>
    </message>
    <message>
        <source>表の点検：警告が%1件あります（「警告」のページ）。</source>
        <translation>Table check: %1 warnings (the Warnings page).</translation>
    </message>
    <message>
        <source>表の点検：警告はありません。</source>
        <translation>Table check: no warnings.</translation>
    </message>
    <message>
        <source>調整</source>
        <translation>Tune</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>%1マス目</source>
        <translation>Square %1</translation>
    </message>
    <message>
        <source>今、%1 あと%2マス</source>
        <translation>Now at %1 – %2 more to walk</translation>
    </message>
</context>
<context>
    <name>BoardWindow</name>
    <message>
        <source>運命の株価は？</source>
        <translation>Where will prices go?</translation>
    </message>
    <message>
        <source>%1月</source>
        <translation>M%1</translation>
    </message>
</context>
<context>
    <name>ChartStyle</name>
    <message>
        <source>%1月</source>
        <translation>Month %1</translation>
    </message>
    <message>
        <source>0月（はじめの値段）</source>
        <translation>Month 0 (opening prices)</translation>
    </message>
    <message>
        <source>%1（サイコロ %2、%3マス目）</source>
        <translation>%1 (die %2, square %3)</translation>
    </message>
    <message>
        <source>%1の資産&#x3000;%2（現金 %3）</source>
        <translation>%1&apos;s worth: %2 (cash %3)</translation>
    </message>
    <message>
        <source>
前の月から %1</source>
        <translation>
Since the month before: %1</translation>
    </message>
    <message>
        <source>%1月</source>
        <comment>axis</comment>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>CoachWindow</name>
    <message>
        <source>助言</source>
        <translation>Coach</translation>
    </message>
    <message>
        <source>勝つ確率のグラフ</source>
        <translation>Chance of winning, as a bar</translation>
    </message>
    <message>
        <source>勝つ確率</source>
        <translation>Chance of winning</translation>
    </message>
    <message>
        <source>今できることと、それぞれの勝つ確率</source>
        <translation>What you can do now, and the chance of winning of each</translation>
    </message>
    <message>
        <source>見積もっています…</source>
        <translation>Estimating…</translation>
    </message>
    <message>
        <source>%1 %（95 %の範囲：%2～%3 %）</source>
        <translation>%1 % (95 % range: %2 to %3 %)</translation>
    </message>
    <message>
        <source>最初の見積もり（候補ごとに%1通りの未来）。続けて見積もっています…</source>
        <translation>A first estimate (%1 futures a candidate). Refining…</translation>
    </message>
    <message>
        <source>助言は、月の取引と盤の動きのあいだに出ます。</source>
        <translation>The coach speaks during a month&apos;s trading and the board&apos;s walk.</translation>
    </message>
    <message>
        <source>候補ごとに%1通りの未来から見積もりました。</source>
        <translation>Estimated from %1 futures a candidate.</translation>
    </message>
    <message>
        <source>最善との差
（点）</source>
        <translation>Behind the best
(points)</translation>
    </message>
    <message>
        <source>決算の資産
（平均）</source>
        <translation>Worth at the end
(mean)</translation>
    </message>
    <message>
        <source>★%1</source>
        <translation>★%1</translation>
    </message>
    <message>
        <source>今は何もせず、このあと取引を続ければ、あなたがこの一年に勝つ確率</source>
        <translation>Your chance of winning the year if you do nothing now and keep trading afterwards</translation>
    </message>
    <message>
        <source>勝つ確率 %
（95 %の範囲）</source>
        <translation>Chance of winning %
(95 % range)</translation>
    </message>
    <message>
        <source>＝%1</source>
        <translation>=%1</translation>
    </message>
    <message>
        <source>%1（%2～%3）</source>
        <translation>%1 (%2 to %3)</translation>
    </message>
    <message>
        <source>★の手は、ほかのどの手よりも確かに勝つ確率が高い手です。</source>
        <translation>The ★ move surely wins more often than every other move. </translation>
    </message>
    <message>
        <source>前提：あなたは今月この手をとり、次の月からも取引を続けます（毎月、次の盤のあとに平均でいちばん値上がりする資産に全部を移し、上がりそうなものがないときと、資産がＣＯＰのだれの2倍よりも多いときは円で持つ）。見えないもの（さいころ、ＣＯＰの取引、「ＣＯＰの動き」に出る性格の中でのくわしい性格）は、未来ごとに引き直します。</source>
        <translation>Assumed: you make this move now and keep trading from next month on (each month everything into the asset the next walk raises most on average; yen when none should rise, or once your worth is more than twice every COP&apos;s). What you cannot see (the dice, the COPs&apos; trades, each COP&apos;s exact style within the style The COPs&apos; Moves shows) is drawn afresh for every future.</translation>
    </message>
    <message>
        <source>確かにいちばんと言える手はありません：＝の手は、いちばんの手との差が誤差のうちです。</source>
        <translation>No move is surely the best: the moves marked = are within the noise of the best. </translation>
    </message>
    <message>
        <source>今すること
（★最善、＝差は誤差のうち）</source>
        <translation>Move now
(★ best, = within the noise)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>この説明を表示して終わります。</source>
        <translation>Shows this help and ends.</translation>
    </message>
    <message>
        <source>バージョンを表示して終わります。</source>
        <translation>Shows the version and ends.</translation>
    </message>
    <message>
        <source>音楽を鳴らさずに始めます。</source>
        <translation>Starts without music.</translation>
    </message>
    <message>
        <source>音楽・ヘルプ・サンプルを読むフォルダと、ranking.dat を置くフォルダを表示して終わります。</source>
        <translation>Shows the folder the music, the help and the sample tables are read from, and the folder ranking.dat is kept in, and ends.</translation>
    </message>
    <message>
        <source>この回の言語：ja（日本語）か en（英語）。ないときはデスクトップの言語です。</source>
        <translation>This run&apos;s language: ja (Japanese) or en (English); without it, the desktop&apos;s.</translation>
    </message>
    <message>
        <source>ZELMORA: 株とドルを売り買いして１年を競うゲーム</source>
        <translation>ZELMORA: a year of buying and selling dollars and stocks for the biggest fortune</translation>
    </message>
    <message>
        <source>知らないオプション「%1」です。</source>
        <translation>Unknown option &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>知らないオプション「%1」です。「--%2」のことなら、ダッシュは2つです。</source>
        <translation>Unknown option &quot;%1&quot;. If you meant &quot;--%2&quot;, it takes two dashes.</translation>
    </message>
    <message>
        <source>「%1」のあとに値がありません。</source>
        <translation>No value after &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>「%1」は値をとりません。</source>
        <translation>&quot;%1&quot; takes no value.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は余分な引数です。</source>
        <translation>&apos;%1&apos; is an argument too many.</translation>
    </message>
    <message>
        <source>「%1」は --simulate と一緒にだけ使えます。</source>
        <translation>&quot;%1&quot; goes only with --simulate.</translation>
    </message>
    <message>
        <source>音楽：%1</source>
        <translation>music: %1</translation>
    </message>
    <message>
        <source>ヘルプ：%1</source>
        <translation>help: %1</translation>
    </message>
    <message>
        <source>サンプル：%1</source>
        <translation>sample: %1</translation>
    </message>
    <message>
        <source>ランキング：%1</source>
        <translation>ranking: %1</translation>
    </message>
    <message>
        <source>ゲームにはグラフィカルな画面が要ります。</source>
        <translation>The game needs a graphical display.</translation>
    </message>
    <message>
        <source>DISPLAY も WAYLAND_DISPLAY も設定されていません。</source>
        <translation>Neither DISPLAY nor WAYLAND_DISPLAY is set.</translation>
    </message>
    <message>
        <source>--simulate（バランス検証）と --help、--version、--where は画面なしで使えます。</source>
        <translation>--simulate (the balance lab), --help, --version and --where work without one.</translation>
    </message>
    <message>
        <source>「%1」の値「%2」は使えません。%3</source>
        <translation>&quot;%2&quot; is no value for &quot;%1&quot;. %3</translation>
    </message>
    <message>
        <source>使えるのは ja と en です。</source>
        <translation>It takes ja or en.</translation>
    </message>
    <message>
        <source>使い方は「zelmora --help」で表示されます。</source>
        <translation>Try &quot;zelmora --help&quot; for the usage.</translation>
    </message>
</context>
<context>
    <name>Cp932</name>
    <message>
        <source>（U+%1）</source>
        <translation> (U+%1)</translation>
    </message>
    <message>
        <source>「%1」（U+%2）</source>
        <translation> &quot;%1&quot; (U+%2)</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>「%1」は、ファイル名の文字コードがUTF-8ではない（古いWindowsのシフトJISの名前のままの）ため、開けません。
ファイルの名前を付け直してから、もう一度選んでください。</source>
        <translation>&quot;%1&quot; cannot be opened: its file name is not UTF-8 (it keeps the Shift_JIS name of an old Windows).
Rename the file, then choose it again.</translation>
    </message>
    <message>
        <source>ほか%1個</source>
        <translation>%1 more</translation>
    </message>
    <message>
        <source>「%1」が見つかりません。
このフォルダには、ファイル名の文字コードがUTF-8ではないため一覧に出ないファイルがあります（%2）。
それを開くには、ファイルの名前を付け直してください。</source>
        <translation>&quot;%1&quot; was not found.
This folder holds files whose names are not UTF-8, which the list does not show (%2).
To open one of them, rename it.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>DoctorCommand</name>
    <message>
        <source>%1±%2</source>
        <translation>%1±%2</translation>
    </message>
    <message>
        <source>  決算の平均の変化（円）
</source>
        <translation>  Change of the mean worth (yen)
</translation>
    </message>
    <message>
        <source>診断中… %1%</source>
        <translation>Weighing the table… %1%</translation>
    </message>
    <message>
        <source>表の診断：%1
</source>
        <translation>Table doctor: %1
</translation>
    </message>
    <message>
        <source>表ごとに%1年、シード %2 から、あなたは%3
</source>
        <translation>%1 years a table from seed %2, you: %3
</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>この表の優勝：%1
</source>
        <translation>Wins on this table: %1
</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>
【マスの重み】そのマスの値段をすべて「変化なし」にすると
  優勝の割合がどれだけ変わるか（ポイント、±は95%区間）
</source>
        <translation>
[Weight of each square] how the win shares change (in points, ± the 95 %
  interval) when the square&apos;s prices are all made &quot;no change&quot;
</translation>
    </message>
    <message>
        <source>マス</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>%1（値段なし）</source>
        <translation>%1 (no price)</translation>
    </message>
    <message>
        <source>
【資産の重み】その資産の値段を一年じゅう始値のままにすると
</source>
        <translation>
[Weight of each asset] the same when the asset keeps its opening price
</translation>
    </message>
    <message>
        <source>資産</source>
        <translation>Asset</translation>
    </message>
    <message>
        <source>
どの表も同じ年（シード）で遊んで比べています。区間はいちばん広いもので
±%1ポイント、別々の年で比べれば±%2ポイントです。
</source>
        <translation>
Every table plays the same years (seeds). The widest interval is ±%1
points; on years of their own it would be ±%2 points.
</translation>
    </message>
    <message>
        <source>途中で止めたので、終わった分だけです。
</source>
        <translation>Stopped before the end: only the weights finished are shown.
</translation>
    </message>
    <message>
        <source>
【あなたの遊び方ごとの優勝】
</source>
        <translation>
[Your wins by way of playing]
</translation>
    </message>
    <message>
        <source>%1 ±%2</source>
        <translation>%1 ±%2</translation>
    </message>
    <message>
        <source>＊%1</source>
        <translation>* %1</translation>
    </message>
    <message>
        <source>＊は誤差を超える変化です。%1通りの変化（マスと資産、席、遊び方ごと）を比べるので、偶然だけで超えるのが20回に1回になるよう、95%区間の%2倍の幅で見ています。</source>
        <translation>* marks a change beyond the noise. As %1 changes are compared (each square and asset, seat and way of playing), the noise is %2 times the 95 % interval, so that chance alone passes it once in twenty runs.</translation>
    </message>
</context>
<context>
    <name>Drill</name>
    <message>
        <source>練習のファイルとして読めません（%1）。</source>
        <translation>The drills file cannot be read (%1).</translation>
    </message>
    <message>
        <source>練習のファイルを保存できません。
%1</source>
        <translation>The drills file cannot be saved.
%1</translation>
    </message>
    <message>
        <source>JSONのオブジェクトではありません</source>
        <translation>it is not a JSON object</translation>
    </message>
    <message>
        <source>練習のファイルの印がありません</source>
        <translation>it does not carry the drills file&apos;s mark</translation>
    </message>
    <message>
        <source>このZELMORAの知らない形式です</source>
        <translation>it is in a form this ZELMORA does not know</translation>
    </message>
    <message>
        <source>練習の一覧がありません</source>
        <translation>it holds no list of drills</translation>
    </message>
    <message>
        <source>練習がありえない値です</source>
        <translation>a drill holds a value no drill could</translation>
    </message>
</context>
<context>
    <name>DrillCommand</name>
    <message>
        <source>%1の練習：%2問（全%3問）
</source>
        <translation>Drills for %1: %2 (of %3)
</translation>
    </message>
    <message>
        <source>一年 %1 の%2月（振り返りの損 %3点、続けてよくできた回数 %4）</source>
        <translation>Year %1, month %2 (cost %3 points in the review, %4 answered well in a row)</translation>
    </message>
    <message>
        <source>  資金 %1、総 %2、%3マス：%4</source>
        <translation>  cash %1, worth %2, square %3: %4</translation>
    </message>
    <message>
        <source>  このイベントファイルでは、その取引は同じ一年になりません。</source>
        <translation>  On this event file its trades do not make the same year.</translation>
    </message>
    <message>
        <source>  このイベントファイルの一年ではありません。</source>
        <translation>  Not a year of this event file.</translation>
    </message>
    <message>
        <source>次の練習は%1です。
</source>
        <translation>The next drill is due on %1.
</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>練習</source>
        <translation>Drill</translation>
    </message>
    <message>
        <source>今月、あなたはどうしますか？（勝つ確率は、選んだあとに出ます）</source>
        <translation>What will you do this month? (The chances show once you have chosen.)</translation>
    </message>
    <message>
        <source>それぞれの手の勝つ確率</source>
        <translation>Each move&apos;s chance of winning</translation>
    </message>
    <message>
        <source>今すること（★最善、＝差は
誤差のうち、▶あなた）</source>
        <translation>Move now (★ best, = within
the noise, ▶ yours)</translation>
    </message>
    <message>
        <source>勝つ確率 %
（95 %の範囲）</source>
        <translation>Chance of winning %
(95 % range)</translation>
    </message>
    <message>
        <source>最善との差
（点）</source>
        <translation>Behind the best
(points)</translation>
    </message>
    <message>
        <source>これにする</source>
        <translation>Choose this</translation>
    </message>
    <message>
        <source>次の練習</source>
        <translation>Next drill</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>練習はまだありません。振り返りで%1点以上損をした月が、次の日から練習になります。</source>
        <translation>No drills yet. A month whose decision cost %1 points or more in the review becomes a drill from the next day.</translation>
    </message>
    <message>
        <source>今日の練習はありません。次は%1です。</source>
        <translation>No drill is due today. The next is due on %1.</translation>
    </message>
    <message>
        <source>今日の練習は終わりです（%1問）。</source>
        <translation>That is all for today (%1 answered).</translation>
    </message>
    <message>
        <source>%1月の練習（一年 %2）は、そのイベントファイル（%3）がないので出せません。</source>
        <translation>The drill of month %1 (year %2) cannot be asked: its event file (%3) is not there.</translation>
    </message>
    <message>
        <source>%1月の練習（一年 %2）は、このイベントファイルでは同じ一年にならないので出せません。</source>
        <translation>The drill of month %1 (year %2) cannot be asked: on this event file it is not the same year.</translation>
    </message>
    <message>
        <source>今日の練習：%1問目（全%2問）</source>
        <translation>Today&apos;s drills: %1 of %2</translation>
    </message>
    <message>
        <source>%1月の取引（一年 %2）</source>
        <translation>Month %1&apos;s trading (year %2)</translation>
    </message>
    <message>
        <source>%1の資金：%2\／総：%3\
為替：%4＄
</source>
        <translation>%1&apos;s cash: ¥%2 / worth: ¥%3
USD: %4
</translation>
    </message>
    <message>
        <source>%1：%2個 </source>
        <translation>%1: %2  </translation>
    </message>
    <message>
        <source>今月の為替＆株価</source>
        <translation>This Month&apos;s Market</translation>
    </message>
    <message>
        <source>%1マス：%2</source>
        <translation>Square %1: %2</translation>
    </message>
    <message>
        <source>%1の資産 %2\（%3）</source>
        <translation>%1: worth ¥%2 (%3)</translation>
    </message>
    <message>
        <source>助言の未来を見積もっています…</source>
        <translation>Playing the coach&apos;s futures…</translation>
    </message>
    <message>
        <source>▶</source>
        <translation>▶</translation>
    </message>
    <message>
        <source>★%1</source>
        <translation>★%1</translation>
    </message>
    <message>
        <source>＝%1</source>
        <translation>=%1</translation>
    </message>
    <message>
        <source>%1（%2～%3）</source>
        <translation>%1 (%2 to %3)</translation>
    </message>
    <message>
        <source>「%1」は、いちばんの手「%2」との差が%3点（95&#xa0;%の範囲：±%7点）でした。%4点以内なので、よくできました。次は%5（%6日後）です。</source>
        <translation>“%1” was %3 points (95&#xa0;% range: ±%7) behind the best move, “%2”. Within %4 points: well done. Next time: %5 (days from today: %6).</translation>
    </message>
    <message>
        <source>「%1」は、いちばんの手「%2」より%3点（95&#xa0;%の範囲：±%6点）低い手でした。%4点を超えると、もう一度です。明日（%5）また出します。</source>
        <translation>“%1” was %3 points (95&#xa0;% range: ±%6) behind the best move, “%2”. More than %4 points: it comes back tomorrow (%5).</translation>
    </message>
    <message>
        <source>あの年のあなたの取引は「%1」で、振り返りの損は%2点でした。</source>
        <translation>That year you made “%1”, which cost %2 points in the review.</translation>
    </message>
    <message>
        <source>どの手も同じ%1通りの未来（見えないものは未来ごとに引き直し）で比べました。</source>
        <translation>Every move was weighed on the same %1 futures (what you cannot see drawn afresh in each).</translation>
    </message>
    <message>
        <source>練習の予定を保存できませんでした。
%1</source>
        <translation>The drill&apos;s next date could not be saved.
%1</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>イベント発生内容エディタ</source>
        <translation>Event Editor</translation>
    </message>
    <message>
        <source>メニュー</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>セーブ</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>ロード</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>やめる</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>検証</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>バランス検証</source>
        <translation>Balance Lab</translation>
    </message>
    <message>
        <source>現在／最大</source>
        <translation>Page / last</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>変動しない</source>
        <translation>No change</translation>
    </message>
    <message>
        <source> ／ </source>
        <translation> / </translation>
    </message>
    <message>
        <source>この内容のファイルでは、ゲームを始められません。

</source>
        <translation>A file with this table cannot start a game.

</translation>
    </message>
    <message>
        <source>この内容には気になるところがあります。

</source>
        <translation>Some things in this table look odd.

</translation>
    </message>
    <message>
        <source>
（ほか%1件）</source>
        <translation>
(and %1 more)</translation>
    </message>
    <message>
        <source>

このまま保存しますか？</source>
        <translation>

Save it as it is?</translation>
    </message>
    <message>
        <source>txtﾌｧｲﾙ|*.txt</source>
        <translation>Text files|*.txt</translation>
    </message>
    <message>
        <source>「%1」に保存できませんでした。
</source>
        <translation>Could not save to &quot;%1&quot;.
</translation>
    </message>
    <message>
        <source>変更を保存しますか？</source>
        <translation>Save the changes?</translation>
    </message>
    <message>
        <source>txtﾌｧｲﾙ |*.txt</source>
        <translation>Text files |*.txt</translation>
    </message>
    <message>
        <source>「%1」を読み込めませんでした。
</source>
        <translation>Could not load &quot;%1&quot;.
</translation>
    </message>
</context>
<context>
    <name>EventFile</name>
    <message>
        <source>イベントが1つもない空のファイルです。</source>
        <translation>The file is empty: it holds no event.</translation>
    </message>
    <message>
        <source>イベント%1の%2</source>
        <translation>event %1&apos;s %2</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>text</translation>
    </message>
    <message>
        <source>%1にある「&quot;」は書き込めません。</source>
        <translation>The &quot; in %1 cannot be written.</translation>
    </message>
    <message>
        <source>%1にある文字%2はシフトJIS（コードページ932）で書き込めません。</source>
        <translation>The character%2 in %1 cannot be written in Shift JIS (code page 932).</translation>
    </message>
</context>
<context>
    <name>FieldCommand</name>
    <message>
        <source>遊び方</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>決算</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>真ん中 %1
</source>
        <translation>Median %1
</translation>
    </message>
    <message>
        <source>%1：%2人のうち%3人に勝ち（引き分けは半分）、真ん中より %4</source>
        <translation>%1: beat %3 of %2 (a tie counts half), %4 against the median</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>一年 %1 の顔ぶれ（開始資金 %2）
</source>
        <translation>The field of year %1 (starting cash %2)
</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>シフトJIS（コードページ932）のテキストではありません（%1バイト目）。</source>
        <translation>This is no Shift JIS (code page 932) text (byte %1).</translation>
    </message>
    <message>
        <source>閉じていない「&quot;」があります。</source>
        <translation>A &quot; is never closed.</translation>
    </message>
    <message>
        <source>項目の数が%1で、%2の倍数ではありません。</source>
        <translation>It holds %1 fields, which is no multiple of %2.</translation>
    </message>
    <message>
        <source>「&quot;」は書き込めません。</source>
        <translation>A &quot; cannot be written.</translation>
    </message>
    <message>
        <source>文字%1はシフトJIS（コードページ932）で書き込めません。</source>
        <translation>The character%1 cannot be written in Shift JIS (code page 932).</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>ファイルを読めません（%1）。</source>
        <translation>Cannot read the file (%1).</translation>
    </message>
    <message>
        <source>ファイルが見つかりません。</source>
        <translation>The file is not there.</translation>
    </message>
    <message>
        <source>ファイルではなくフォルダです。</source>
        <translation>It is a folder, not a file.</translation>
    </message>
    <message>
        <source>ふつうのファイルではありません（名前付きパイプや装置など）。</source>
        <translation>It is no ordinary file (a named pipe, a device or the like).</translation>
    </message>
    <message>
        <source>読んでいる間にファイルが置き換えられました。</source>
        <translation>The file was replaced while it was read.</translation>
    </message>
    <message>
        <source>書き込めません（%1）。</source>
        <translation>Cannot write (%1).</translation>
    </message>
    <message>
        <source>書き込めません（同じ名前のフォルダがあります）。</source>
        <translation>Cannot write (a folder has that name).</translation>
    </message>
    <message>
        <source>書き込めません（ふつうのファイルではありません。名前付きパイプや装置など）。</source>
        <translation>Cannot write (it is no ordinary file: a named pipe, a device or the like).</translation>
    </message>
    <message>
        <source>書き込めません（システムが読むたびに内容を作る特別なファイルで、置き換えられません）。</source>
        <translation>Cannot write (it is a special file the system makes up as it is read, which cannot be replaced).</translation>
    </message>
    <message>
        <source>書き込めません（保存先のフォルダが見つかりません）。</source>
        <translation>Cannot write (the folder to save in is not there).</translation>
    </message>
    <message>
        <source>書き込めません（保存先がフォルダではありません）。</source>
        <translation>Cannot write (the place to save in is no folder).</translation>
    </message>
    <message>
        <source>書き込めません（途中までしか書けませんでした。%1）。</source>
        <translation>Cannot write (only part of it was written. %1).</translation>
    </message>
    <message>
        <source>ディスクの空きが足りない可能性があります</source>
        <translation>the disk may be full</translation>
    </message>
    <message>
        <source>%1 は %2 へのリンクです。リンクの先に書き込むと別のファイルを書きかえてしまうため、保存しません。リンクを消すか、名前を変えてください。</source>
        <translation>%1 is a link to %2. Writing through it would change another file, so nothing is saved there. Remove the link or rename it.</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>権限がありません</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>読み取り専用のファイルシステムです</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>ディスクの空きが足りません</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>ディスクの使用量の上限（クォータ）を超えました</source>
        <translation>over the disk quota</translation>
    </message>
    <message>
        <source>ファイルの大きさの上限を超えました</source>
        <translation>over the limit of a file&apos;s size</translation>
    </message>
    <message>
        <source>ファイルかフォルダが見つかりません</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>途中にフォルダでないものがあります</source>
        <translation>a part of the path is no folder</translation>
    </message>
    <message>
        <source>ファイルではなくフォルダです</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>シンボリックリンクがたどりきれません</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>名前が長すぎます</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>ディスクの読み書きでエラーが起きました</source>
        <translation>an input/output error on the disk</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>ほかのプログラムが使っています</source>
        <translation>another program is using it</translation>
    </message>
    <message>
        <source>装置がありません</source>
        <translation>no such device</translation>
    </message>
    <message>
        <source>読む側が閉じました</source>
        <translation>the reader has gone</translation>
    </message>
    <message>
        <source>書き込み用に開かれていません</source>
        <translation>not open for writing</translation>
    </message>
    <message>
        <source>ディスクの空きなど、使える資源が足りません</source>
        <translation>not enough resources, such as disk space</translation>
    </message>
    <message>
        <source>読み込みに失敗しました</source>
        <translation>reading failed</translation>
    </message>
    <message>
        <source>書き込みに失敗しました</source>
        <translation>writing failed</translation>
    </message>
    <message>
        <source>書いたファイルを元の名前に置き換えられませんでした</source>
        <translation>the file written could not take the original&apos;s name</translation>
    </message>
    <message>
        <source>原因はわかりません</source>
        <translation>cause unknown</translation>
    </message>
    <message>
        <source>%1バイト</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます（%1 まで）。</source>
        <translation>The file is too big (at most %1).</translation>
    </message>
</context>
<context>
    <name>Futures</name>
    <message>
        <source>何もしない</source>
        <translation>Do nothing</translation>
    </message>
    <message>
        <source>%1を買えるだけ買う（%2）</source>
        <translation>Buy all the %1 you can (%2)</translation>
    </message>
    <message>
        <source>%1をその半分買う（%2）</source>
        <translation>Buy half that much %1 (%2)</translation>
    </message>
    <message>
        <source>%1を半分売る（%2）</source>
        <translation>Sell half your %1 (%2)</translation>
    </message>
    <message>
        <source>%1を全部売る（%2）</source>
        <translation>Sell all your %1 (%2)</translation>
    </message>
    <message>
        <source>%1、実行%2回</source>
        <translation>%1 in %2 trades</translation>
    </message>
    <message>
        <source>%1を全部売って（%2）%3を買えるだけ買う（%4）</source>
        <translation>Swap all %1 (%2) for all the %3 you can (%4)</translation>
    </message>
    <message>
        <source>取引を続ける人の手：%1</source>
        <translation>What one who keeps trading does: %1</translation>
    </message>
</context>
<context>
    <name>GameFlow</name>
    <message>
        <source>ほかのZELMORAがランキングを保存し終わるのを待っています…</source>
        <translation>Waiting for another ZELMORA to finish saving the ranking…</translation>
    </message>
    <message>
        <source>グラフを開けません。
</source>
        <translation>Cannot open the chart.
</translation>
    </message>
    <message>
        <source>バランス検証を開けません。
</source>
        <translation>Cannot open the balance lab.
</translation>
    </message>
    <message>
        <source>この一年の続きを保存できませんでした。このまま遊べますが、途中でやめると続きからは遊べません。
</source>
        <translation>The year in progress could not be saved. You can play on, but if you stop, the year cannot be continued.
</translation>
    </message>
    <message>
        <source>続きの一年を捨てますか？
捨てると、その一年は続きから遊べなくなります。</source>
        <translation>Drop the saved year?
Once dropped, it cannot be continued.</translation>
    </message>
    <message>
        <source>振り返りの練習を保存できませんでした。
</source>
        <translation>The drills from the review could not be saved.
</translation>
    </message>
</context>
<context>
    <name>GameSelectWindow</name>
    <message>
        <source>選んでください</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>ＧＡＭＥ&#x3000;&#x3000;ＳＥＬＥＣＴ</source>
        <translation>ＧＡＭＥ&#x3000;&#x3000;ＳＥＬＥＣＴ</translation>
    </message>
    <message>
        <source>スタート時の資金設定</source>
        <translation>Cash at the start</translation>
    </message>
    <message>
        <source>100000円～1000000円</source>
        <translation>¥100000 to ¥1000000</translation>
    </message>
    <message>
        <source>固定ルール：プレイヤーは4人です（あなた＆ＣＯＰ3人）</source>
        <translation>Fixed rule: 4 players (you and 3 COPs)</translation>
    </message>
    <message>
        <source>名前を決めるべし→</source>
        <translation>Your name →</translation>
    </message>
    <message>
        <source>始めるよ</source>
        <translation>Let&apos;s go</translation>
    </message>
    <message>
        <source>金の王者 ランキング ＢＥＳＴ30
</source>
        <translation>Kings of Gold: the BEST 30
</translation>
    </message>
    <message>
        <source>%1位%2</source>
        <translation>%1.%2</translation>
    </message>
    <message>
        <source>このままではゲームの結果を記録できません。
</source>
        <translation>As it stands, this game&apos;s result cannot be recorded.
</translation>
    </message>
    <message>
        <source>txtﾌｧｲﾙ |*.txt</source>
        <translation>Text files |*.txt</translation>
    </message>
    <message>
        <source>%1\</source>
        <translation>¥%1</translation>
    </message>
    <message>
        <source>コードの一年は開始資金もコードで決まっているので、変えられません。</source>
        <translation>A year from a code has its starting cash set by the code: it cannot be changed.</translation>
    </message>
    <message>
        <source>助言あり</source>
        <translation>coached</translation>
    </message>
    <message>
        <source>再開あり</source>
        <translation>resumed</translation>
    </message>
</context>
<context>
    <name>GameState</name>
    <message>
        <source>\$為替</source>
        <translation>USD</translation>
    </message>
    <message>
        <source>Ａ株</source>
        <translation>Stock A</translation>
    </message>
    <message>
        <source>Ｂ株</source>
        <translation>Stock B</translation>
    </message>
    <message>
        <source>Ｃ株</source>
        <translation>Stock C</translation>
    </message>
    <message>
        <source>ＣＯＰ－%1</source>
        <translation>COP-%1</translation>
    </message>
    <message>
        <source>名無し様</source>
        <translation>Player</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>ZELMORA ルール</source>
        <translation>ZELMORA Rules</translation>
    </message>
    <message>
        <source>ヘルプファイルが見つかりません。</source>
        <translation>The help file is not there.</translation>
    </message>
    <message>
        <source>ヘルプファイルを開けません。</source>
        <translation>Cannot open the help file. </translation>
    </message>
</context>
<context>
    <name>Hindsight</name>
    <message>
        <source>%1以上</source>
        <translation>%1 or more</translation>
    </message>
</context>
<context>
    <name>HindsightWindow</name>
    <message>
        <source>優勝</source>
        <translation>Winner</translation>
    </message>
    <message>
        <source>あなたの決算</source>
        <translation>Your total</translation>
    </message>
    <message>
        <source>円のままなら</source>
        <translation>Kept in yen</translation>
    </message>
    <message>
        <source>%1（あなたの決算はこれより %2）</source>
        <translation>%1 (your total is %2 against it)</translation>
    </message>
    <message>
        <source> → %1（あなたの決算はこれより %2）</source>
        <translation> → %1 (your total is %2 against it)</translation>
    </message>
    <message>
        <source>0月に買って持ち続けたら</source>
        <translation>Bought in month 0 and held</translation>
    </message>
    <message>
        <source>0月に買えるものはありませんでした</source>
        <translation>Nothing could be bought in month 0</translation>
    </message>
    <message>
        <source>いちばん良かった月</source>
        <translation>Best month</translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>いちばん悪かった月</source>
        <translation>Worst month</translation>
    </message>
    <message>
        <source>－</source>
        <translation>-</translation>
    </message>
    <message>
        <source>買 %1 ／ 売 %2</source>
        <translation>buy %1 / sell %2</translation>
    </message>
    <message>
        <source>%1&#x3000;%2（%3）</source>
        <translation>%1  %2 (%3)</translation>
    </message>
    <message>
        <source>売り買いなし</source>
        <translation>No trades</translation>
    </message>
    <message>
        <source>振り返り</source>
        <translation>Hindsight</translation>
    </message>
    <message>
        <source>みんなの資産の移り変わり</source>
        <translation>Everyone&apos;s worth, month by month</translation>
    </message>
    <message>
        <source>コンピュータの性格と売り買い（1年の合計。くわしくはマウスを重ねて）</source>
        <translation>The computer players&apos; styles and trades (the year&apos;s totals; hover for the months)</translation>
    </message>
    <message>
        <source>性格</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>みんなの資産</source>
        <translation>Everyone&apos;s worth</translation>
    </message>
    <message>
        <source>先読みとあなた</source>
        <translation>Foresight and you</translation>
    </message>
    <message>
        <source>この一年のコード</source>
        <translation>This year&apos;s code</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>友だちに渡すと、タイトルの「一年を選ぶ」で同じ一年を遊べます。</source>
        <translation>Give it to a friend: &quot;Choose a year&quot; at the title plays the same year.</translation>
    </message>
    <message>
        <source>先読みの上限とあなたの資産（対数目盛り）</source>
        <translation>The foresight ceiling and your worth (log scale)</translation>
    </message>
    <message>
        <source>先読みの上限</source>
        <translation>Foresight ceiling</translation>
    </message>
    <message>
        <source>持つなら</source>
        <translation>Best to hold</translation>
    </message>
    <message>
        <source>その倍率</source>
        <translation>Its rise</translation>
    </message>
    <message>
        <source>あなた</source>
        <translation>You</translation>
    </message>
    <message>
        <source>%1→%2</source>
        <translation>%1→%2</translation>
    </message>
    <message>
        <source>持つなら：%1 %2
あなた：%3</source>
        <translation>Best to hold: %1 %2
You: %3</translation>
    </message>
    <message>
        <source>%1&#x3000;%2（2位の%3に%4の差）</source>
        <translation>%1  %2 (%4 ahead of %3, second)</translation>
    </message>
    <message>
        <source>%1を%2ドル</source>
        <translation>%2 dollars (%1)</translation>
    </message>
    <message>
        <source>%1を%2株</source>
        <translation>%2 shares of %1</translation>
    </message>
    <message>
        <source>（残り%1は円のまま）</source>
        <translation> (the rest, %1, kept in yen)</translation>
    </message>
    <message>
        <source>先読みの上限&#x3000;%1
%2の資産&#x3000;%3（上限の%4）</source>
        <translation>Foresight ceiling %1
%2: %3 (%4 of the ceiling)</translation>
    </message>
    <message>
        <source>\$為替</source>
        <comment>short, in a month&apos;s cell</comment>
        <translation>USD</translation>
    </message>
    <message>
        <source>Ａ株</source>
        <comment>short, in a month&apos;s cell</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>Ｂ株</source>
        <comment>short, in a month&apos;s cell</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>Ｃ株</source>
        <comment>short, in a month&apos;s cell</comment>
        <translation>C</translation>
    </message>
    <message>
        <source>あなたの一年</source>
        <translation>Your year</translation>
    </message>
    <message>
        <source>あなたの一年を調べています…</source>
        <translation>Reviewing your year…</translation>
    </message>
    <message>
        <source>あなたが勝つ見込みの移り変わり</source>
        <translation>Your chance of winning through the year</translation>
    </message>
    <message>
        <source>損（点）</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>運（点）</source>
        <translation>Luck</translation>
    </message>
    <message>
        <source>あなたの取引で</source>
        <translation>With your trades</translation>
    </message>
    <message>
        <source>助言のいちばんなら</source>
        <translation>With the coach&apos;s best</translation>
    </message>
    <message>
        <source>%1 %2（%3点）</source>
        <translation>%1 %2 (%3 pts)</translation>
    </message>
    <message>
        <source>正確さ</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>優勝ならず</source>
        <translation>did not win</translation>
    </message>
    <message>
        <source>分かれ目</source>
        <translation>Turning points</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>優勝した</source>
        <translation>won</translation>
    </message>
    <message>
        <source>%1（100から毎月の損の平均を引いたもの）。勝つ見込み はじめ %2 → 結果 %3</source>
        <translation>%1 (100 less the mean cost of the months). Chance of winning: first %2, result: %3</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <translation>; </translation>
    </message>
    <message>
        <source>助言あり</source>
        <translation>coached</translation>
    </message>
    <message>
        <source>この一年は「助言」を見ながら遊びました。</source>
        <translation>This year was played with the Coach shown.</translation>
    </message>
    <message>
        <source>コピーしました。</source>
        <translation>Copied.</translation>
    </message>
    <message>
        <source>ランキング</source>
        <translation>Ranking</translation>
    </message>
    <message>
        <source>%1位に入りました</source>
        <translation>Entered at #%1</translation>
    </message>
    <message>
        <source>この一年はランキングに入りませんでした</source>
        <translation>This year did not enter the ranking</translation>
    </message>
    <message>
        <source>挑戦した記録</source>
        <translation>Entry challenged</translation>
    </message>
    <message>
        <source>損は、その月の助言のいちばんの手との差です（?! は%2点から、? は%3点から、?? は%4点から）。
運は、そのあとＣＯＰの取引と盤が動かした分です。
はじめの見込みに毎月の取引と運を足すと、結果（優勝で100%、ほかは0%）になります。
見込みは、その月のあとはあなたが取引を続ける（毎月、次の盤のあとに平均でいちばん上がる
資産に全部を移し、ＣＯＰのだれの2倍よりも多くなったら円で持つ）とし、見えないもの
（さいころ、ＣＯＰの取引、「ＣＯＰの動き」に出る性格の中でのくわしい性格）を引き直した%1の未来から。
助言の窓と同じ未来なので、その月の助言と同じいちばんの手になります。
正確さは、100から毎月の損の平均を引いたもの（0まで）です。
「先読みとあなた」の先読みの上限は、値段を前もって知っていた人の上限で、運も込みです。</source>
        <translation>The cost is how far your trades fell below the month&apos;s best move (?! from %2 points, ? from %3, ?? from %4).
The luck is what the COPs&apos; trades and the board did after.
The first chance plus every month&apos;s trades and luck is the result (100% for a win, 0% otherwise).
Every chance assumes you keep trading after the month (each month everything into the asset
the next walk raises most on average, yen once you have more than twice any COP), from %1 futures
in which what you cannot see (the dice, the COPs&apos; trades, each COP&apos;s exact style within its shown style) is drawn afresh.
These are the coach&apos;s own futures, so the best move is the one the coach showed that month.
The accuracy is 100 less the mean cost (at least 0).
The foresight ceiling in &quot;Foresight and you&quot; is the ceiling of a player who knew the prices in advance: luck included.</translation>
    </message>
    <message>
        <source>損（千円）</source>
        <translation>Cost ¥1,000s</translation>
    </message>
    <message>
        <source>%1の取引
あなた：%2
助言のいちばん：%3
勝つ見込み：何もしないなら %4、あなたの取引で %5、いちばんの手で %6
決算の資産の平均：あなたの取引で %8、いちばんの手で %9
そのあと（ＣＯＰの取引と盤）：%7</source>
        <translation>%1&apos;s trading
You: %2
The coach&apos;s best: %3
Chance of winning: doing nothing %4, with your trades %5, with the best move %6
Mean worth at the settlement: with your trades %8, with the best move %9
After what followed (the COPs&apos; trades and the board): %7</translation>
    </message>
    <message>
        <source>見込みは「助言」と同じく、その月のあともあなたが取引を続けるとしたときの勝つ確率です（くわしくはマウスを重ねて）。損（点）は勝つ見込みだけを数えるので、もう勝ちが決まった年には、お金を減らす手でも0点になります。損（千円）は同じ手の決算の平均の差です。損：助言のいちばんとの差。運：そのあとＣＯＰと盤が動かした分。先読みの上限：値段を前もって知っていた人の上限。</source>
        <translation>Chances, as in the Coach, assume you keep trading after the month (hover for more). The cost in points counts only the chance of winning, so once a year is as good as won a move that loses money costs 0 points; the cost in ¥1,000s is the same move&apos;s difference in mean worth at the end. Cost: short of the coach&apos;s best. Luck: what the COPs and the board did next. Foresight ceiling: for one who knew the prices in advance.</translation>
    </message>
    <message>
        <source>ファイルに保存…</source>
        <translation>Save to file…</translation>
    </message>
    <message>
        <source>この一年を保存</source>
        <translation>Save this year</translation>
    </message>
    <message>
        <source>ZELMORAの一年 (*.json)</source>
        <translation>ZELMORA year (*.json)</translation>
    </message>
    <message>
        <source>保存しました。</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>この一年のコードとあなたの取引を小さなファイルに残します。
zelmora --simulate イベントファイル --review 保存したファイル で、この振り返りをもう一度読めます。</source>
        <translation>Keeps this year&apos;s code and your trades in a small file.
zelmora --simulate EVENTFILE --review SAVEDFILE reads this review again.</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>顔ぶれ</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>同じ一年の検証の%1人のうち%2人に勝ち（引き分けは半分）、真ん中より %3</source>
        <translation>You beat %2 of the lab&apos;s %1 players on the same year (a tie counts half); %3 against the median</translation>
    </message>
    <message>
        <source>共有</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>コード、顔ぶれへの成績、毎月の印をコピーします。値段やマスや取引は入らないので、まだ遊んでいない人にも渡せます。</source>
        <translation>Copies the code, your score on the field and a mark for each month. No price, square or trade is in it, so it can go to someone who has not played the year yet.</translation>
    </message>
    <message>
        <source>共有の文をコピーしました。</source>
        <translation>Share text copied.</translation>
    </message>
    <message>
        <source>買 %1
売 %2</source>
        <translation>buy %1
sell %2</translation>
    </message>
    <message>
        <source>振り返りのまとめ</source>
        <translation>Hindsight&apos;s summary</translation>
    </message>
    <message>
        <source>月ごとの持つなら</source>
        <translation>What to hold, month by month</translation>
    </message>
    <message>
        <source>月ごとの損と運</source>
        <translation>Cost and luck, month by month</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>グラフ</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>為替と株価（0月を100として）</source>
        <translation>The dollar and the stocks (month 0 = 100)</translation>
    </message>
    <message>
        <source>みんなの資産（現金と持ち株、その月の値段で）</source>
        <translation>Everyone&apos;s worth (cash and holdings at the month&apos;s prices)</translation>
    </message>
    <message>
        <source>
前の月から %1</source>
        <translation>
Since the month before: %1</translation>
    </message>
    <message>
        <source>%1&#x3000;%2（0月を100として%3）</source>
        <translation>%1  %2 (%3 where month 0 = 100)</translation>
    </message>
</context>
<context>
    <name>LabVerdict</name>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>コンピュータの3人が互角かは、年数が少なくて分かりません（ＣＯＰ－1～3の優勝 %1）。</source>
        <translation>Too few years to tell whether the three computer players are even (COP-1 to 3 win %1).</translation>
    </message>
    <message>
        <source>コンピュータの3人は互角ではありません（ＣＯＰ－1～3の優勝 %1、平均との差が%2ポイントを超えます）。</source>
        <translation>The three computer players are not even (COP-1 to 3 win %1; one is more than %2 points off their mean).</translation>
    </message>
    <message>
        <source>コンピュータの3人は互角です（ＣＯＰ－1～3の優勝 %1）。</source>
        <translation>The three computer players are even (COP-1 to 3 win %1).</translation>
    </message>
    <message>
        <source>%1は優勝できます（%2年のうち%3年、%4）。</source>
        <translation>%1 can win (%3 of %2 years, %4).</translation>
    </message>
    <message>
        <source>%1は%2年のうち一度も優勝しませんでしたが、年数が少なくて、勝てないとは言えません。</source>
        <translation>%1 never won in %2 years, but that is too few years to say it cannot win.</translation>
    </message>
    <message>
        <source>%1は%2年のうち一度も優勝しませんでした。</source>
        <translation>%1 never won in %2 years.</translation>
    </message>
    <message>
        <source>%1は下がるばかりです（どの年のどの月も上がりません）。</source>
        <translation>%1 only falls (it rises in no month of any year).</translation>
    </message>
    <message>
        <source>%1は上がるばかりです（どの年のどの月も下がりません）。</source>
        <translation>%1 only rises (it falls in no month of any year).</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>上がるばかり、下がるばかりの資産はありません。</source>
        <translation>No asset only rises or only falls.</translation>
    </message>
    <message>
        <source>%1の値段は一方にしか動きませんでしたが、年数が少なくて言い切れません。</source>
        <translation>The price of %1 went only one way, but that is too few years to be sure.</translation>
    </message>
    <message>
        <source>どのマスにも月末に止まります。</source>
        <translation>Every square ends a month in some year.</translation>
    </message>
    <message>
        <source>%1マスには月末に止まりませんでしたが、年数が少なくて言い切れません。</source>
        <translation>No month ended on square(s) %1, but that is too few years to be sure.</translation>
    </message>
    <message>
        <source>%1マスには一度も月末に止まりません。</source>
        <translation>No month ever ends on square(s) %1.</translation>
    </message>
    <message>
        <source>表に警告はありません。</source>
        <translation>No warnings about the table.</translation>
    </message>
    <message>
        <source>○</source>
        <translation>[+]</translation>
    </message>
    <message>
        <source>×</source>
        <translation>[!]</translation>
    </message>
    <message>
        <source>△</source>
        <translation>[?]</translation>
    </message>
    <message>
        <source>ほか%1件。</source>
        <translation> And %1 more.</translation>
    </message>
    <message>
        <source>この表ではゲームを始められません（警告%1件、うち始められないもの%2件）。%3</source>
        <translation>No game can start on this table (warnings: %1, of which %2 stop a game). %3</translation>
    </message>
    <message>
        <source>表に警告が%1件あります。%2</source>
        <translation>Warnings about the table: %1. %2</translation>
    </message>
    <message>
        <source>どの資産の値段も動きます。</source>
        <translation>Every asset&apos;s price moves.</translation>
    </message>
    <message>
        <source>%1の値段は動きませんでしたが、年数が少なくて言い切れません。</source>
        <translation>The price of %1 did not move, but that is too few years to be sure.</translation>
    </message>
    <message>
        <source>%1の値段はどの年も動きません（取引しても勝ち負けに関わりません）。</source>
        <translation>The price of %1 moves in no year (trading it never decides who wins).</translation>
    </message>
    <message>
        <source>%1年のうち%2年、%3</source>
        <translation>%2 of %1 years, %3</translation>
    </message>
    <message>
        <source>%1は勝ちすぎです。%2で、%3を超えます。</source>
        <translation>%1 win too often: %2, above %3.</translation>
    </message>
    <message>
        <source>%1は勝ちすぎではありません。%2です。</source>
        <translation>%1 do not win too often: %2.</translation>
    </message>
    <message>
        <source>%1が勝ちすぎかは、年数が少なくて分かりません。%2です。</source>
        <translation>Too few years to tell whether %1 win too often: %2.</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>名人</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>達人</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>上級</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>中級</source>
        <translation>Intermediate</translation>
    </message>
    <message>
        <source>初級</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>入門</source>
        <translation>Novice</translation>
    </message>
    <message>
        <source>%1点未満</source>
        <translation>under %1 points</translation>
    </message>
    <message>
        <source>%1点から</source>
        <translation>%1 points or more</translation>
    </message>
    <message>
        <source>%1～%2点</source>
        <translation>%1 to %2 points</translation>
    </message>
</context>
<context>
    <name>LevelWindow</name>
    <message>
        <source>%1点（95&#xa0;%の範囲：%2～%3点）</source>
        <translation>%1 points (95&#xa0;% interval: %2 to %3)</translation>
    </message>
    <message>
        <source>あなたのレベル</source>
        <translation>Your level</translation>
    </message>
    <message>
        <source>まだありません</source>
        <translation>Not yet</translation>
    </message>
    <message>
        <source>95&#xa0;%の範囲は「%1」から「%2」の段にかかります。</source>
        <translation>The 95&#xa0;% interval reaches from “%1” to “%2”.</translation>
    </message>
    <message>
        <source>ランキングの%1年の振り返りから（はっきりしない決断 %2回）。</source>
        <translation>Ranked years reviewed: %1 (decisions that were not obvious: %2).</translation>
    </message>
    <message>
        <source>ランキングに入った年の「振り返り」で「あなたの一年」を最後まで見ると、その年がレベルに数えられます。</source>
        <translation>A ranked year counts in the level once its review on the page “Your year” of “Hindsight” is complete.</translation>
    </message>
    <message>
        <source>助言か先生のあった%1年</source>
        <translation>%1 with the coach or the tutor</translation>
    </message>
    <message>
        <source>振り返りの残っていない%1年</source>
        <translation>%1 whose review was not kept</translation>
    </message>
    <message>
        <source>新しい%1年より前の%2年</source>
        <translation>%2 older than the latest %1</translation>
    </message>
    <message>
        <source>数えていない年：%1。</source>
        <translation>Years not counted: %1.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>一年のうち</source>
        <translation>Months</translation>
    </message>
    <message>
        <source>決断</source>
        <translation>Decisions</translation>
    </message>
    <message>
        <source>損の平均（95&#xa0;%の範囲）</source>
        <translation>Mean cost (95&#xa0;% interval)</translation>
    </message>
    <message>
        <source>段</source>
        <translation>Rung</translation>
    </message>
    <message>
        <source>一年の部分ごとのレベル</source>
        <translation>The level in each part of the year</translation>
    </message>
    <message>
        <source>%1～%2月</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1回</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>はっきりしない決断1回の損の平均</source>
        <translation>Mean cost of a decision not obvious</translation>
    </message>
    <message>
        <source>段の一覧</source>
        <translation>The ladder</translation>
    </message>
    <message>
        <source>損は「振り返り」の損（点）と同じく、その月の助言のいちばんの手とくらべて下がった勝つ確率です。助言のいちばんの手が2番目の手より%1点以上勝つ月は、はっきりした決断として数えません。助言か先生のあった年も数えず、新しい%2年までを使います。</source>
        <translation>A cost is the cost in Hindsight: the points of the chance of winning lost against the coach&apos;s best move of the month. A month whose best move wins %1 points or more above the second is an obvious decision and is not counted. Nor are years with the coach or the tutor; the latest %2 years at most are used.</translation>
    </message>
    <message>
        <source>%1点（%2～%3）</source>
        <translation>%1 (%2 to %3)</translation>
    </message>
    <message>
        <source>－</source>
        <translation>-</translation>
    </message>
</context>
<context>
    <name>Market</name>
    <message>
        <source>%1：%2\ </source>
        <translation>%1 ¥%2  </translation>
    </message>
    <message>
        <source>先月の株価＆為替↓</source>
        <translation>Last month↓</translation>
    </message>
</context>
<context>
    <name>MarketMenu</name>
    <message>
        <source>音楽を止める</source>
        <translation>Stop the music</translation>
    </message>
    <message>
        <source>音楽を鳴らす</source>
        <translation>Play the music</translation>
    </message>
    <message>
        <source>グラフを閉じる</source>
        <translation>Close the chart</translation>
    </message>
    <message>
        <source>グラフ</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>大</source>
        <translation>Loud</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>小</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>中断して保存</source>
        <translation>Save and quit</translation>
    </message>
    <message>
        <source>助言を閉じる</source>
        <translation>Close the coach</translation>
    </message>
    <message>
        <source>助言</source>
        <translation>Coach</translation>
    </message>
    <message>
        <source>この一年を保存して終わります。次にタイトルの「一年を選ぶ」から続けられます。</source>
        <translation>Ends the program keeping this year; &quot;Choose a year&quot; at the next title continues it.</translation>
    </message>
    <message>
        <source>先生（取引の前の注意）</source>
        <translation>Tutor (a word before the trade)</translation>
    </message>
    <message>
        <source>使わない</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>%1 から（勝つ確率で%2点以上の損）</source>
        <translation>From %1 (a loss of %2 points of the chance or more)</translation>
    </message>
</context>
<context>
    <name>MarketWindow</name>
    <message>
        <source>今月の為替＆株価</source>
        <translation>This Month&apos;s Market</translation>
    </message>
    <message>
        <source>今月の為替＆株価
</source>
        <translation>This Month&apos;s Market
</translation>
    </message>
    <message>
        <source>%1月 プレイ時間%2SEC
現在時間 %3</source>
        <translation>Month %1  Play %2 SEC
Clock %3</translation>
    </message>
    <message>
        <source>%1月 %2マス プレイ時間%3SEC
現在時間 %4</source>
        <translation>Month %1  Square %2  Play %3 SEC
Clock %4</translation>
    </message>
    <message>
        <source>ほんとに止めていいのね？
ここまでの記録は破棄されてしまいますが･･･？</source>
        <translation>Really quit?
The game so far will be thrown away...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>（毎月、次の月にいちばん上がるものに全部を移せたら。値段が0以下になった月があるので、決算の上限とは限りません）</source>
        <translation> (had everything moved each month into what rose most the next; a price went to 0 or below, so it need not bound your total)</translation>
    </message>
    <message>
        <source>×%1</source>
        <translation>×%1</translation>
    </message>
    <message>
        <source>－</source>
        <translation>-</translation>
    </message>
    <message>
        <source>円のまま</source>
        <translation>stay in yen</translation>
    </message>
    <message>
        <source>円</source>
        <translation>Yen</translation>
    </message>
    <message>
        <source>%1→%2月</source>
        <translation>Month %1→%2</translation>
    </message>
    <message>
        <source>先読みの上限</source>
        <translation>Foresight ceiling</translation>
    </message>
    <message>
        <source>（%1なら%2、あなたは%3）</source>
        <translation> (%1 gave %2, you %3)</translation>
    </message>
    <message>
        <source>選び方で損をした月</source>
        <translation>Months your choice cost most</translation>
    </message>
    <message>
        <source>ありません（毎月いちばんのものを持っていました）</source>
        <translation>None (you held the best each month)</translation>
    </message>
    <message>
        <source>（毎月、次の月にいちばん上がるものに全部を移せたら。あなたの決算はその%1）</source>
        <translation> (had everything moved each month into what rose most the next; your total is %1 of it)</translation>
    </message>
</context>
<context>
    <name>Ranking</name>
    <message>
        <source>ランキングのファイル %1 があるべき場所にフォルダがあります。そのフォルダの名前を変えるか、ほかへ移してください。</source>
        <translation>A folder stands where the ranking file %1 should be. Rename that folder or move it elsewhere.</translation>
    </message>
    <message>
        <source>ランキングのファイル %1 があるべき場所に、ふつうのファイルではないもの（名前付きパイプや装置など）があります。</source>
        <translation>Something that is no ordinary file (a named pipe, a device or the like) stands where the ranking file %1 should be.</translation>
    </message>
    <message>
        <source>ランキングのファイル %1 は %2 へのリンクで、その先はシステムが読むたびに内容を作る特別なファイルです。置き換えのできるふつうのファイルではないので、リンクを消すか、名前を変えてください。</source>
        <translation>The ranking file %1 is a link to %2, a special file the system makes up as it is read. It is no ordinary file that could be replaced: remove the link or rename it.</translation>
    </message>
    <message>
        <source>ランキングのファイル %1 は、システムが読むたびに内容を作る特別なファイルで、置き換えのできるふつうのファイルではありません。</source>
        <translation>The ranking file %1 is a special file the system makes up as it is read, no ordinary file that could be replaced.</translation>
    </message>
    <message>
        <source>ランキングのファイル %1 が大きすぎます（1 MiB まで）。ランキングのファイルではないようです。名前を変えるか、ほかへ移してください。</source>
        <translation>The ranking file %1 is too big (at most 1 MiB); it seems to be no ranking. Rename it or move it elsewhere.</translation>
    </message>
    <message>
        <source>%1/%2の時/%3</source>
        <translation>%1 (from %2) %3</translation>
    </message>
    <message>
        <source>読めなかった元のファイルを %1 に残せません。
%2</source>
        <translation>The file that could not be read cannot be kept as %1.
%2</translation>
    </message>
    <message>
        <source>ロックファイル %1 を書き込めません（途中までしか書けませんでした。%2）。</source>
        <translation>Cannot write the lock file %1 (only part of it was written. %2).</translation>
    </message>
    <message>
        <source>ロックファイル %1 を作れません（%2）。</source>
        <translation>Cannot make the lock file %1 (%2).</translation>
    </message>
    <message>
        <source>ロックファイル %1 を読めません（%2）。ほかのZELMORAが保存しているところかどうかわからないため、保存をやめました。</source>
        <translation>Cannot read the lock file %1 (%2). Whether another ZELMORA is saving cannot be told, so the save was given up.</translation>
    </message>
    <message>
        <source>ほかに開いているZELMORAがランキングを保存しています。%1秒待ってもロック（%2）が外れないため、保存をやめました。</source>
        <translation>Another ZELMORA is saving the ranking. Its lock (%2) stayed for %1 s, so the save was given up.</translation>
    </message>
    <message>
        <source>ロックファイル %1 の場所に、ふつうのファイルではないものがあります。</source>
        <translation>Something that is no ordinary file stands where the lock file %1 should be.</translation>
    </message>
    <message>
        <source>ランキングは保存しましたが、どの年の記録かを %1 に保存できませんでした。
%2</source>
        <translation>The ranking was saved, but which year each entry came from could not be saved to %1.
%2</translation>
    </message>
    <message>
        <source>ランキングのファイルを保存できません。
</source>
        <translation>The ranking file cannot be saved.
</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>%1を%2買う</source>
        <translation>Buy %2 %1</translation>
    </message>
    <message>
        <source>%1を%2売る</source>
        <translation>Sell %2 %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1月の取引のあと（ＣＯＰの取引と盤）</source>
        <translation>after month %1&apos;s trading (the COPs and the board)</translation>
    </message>
    <message>
        <source>%1月の取引</source>
        <translation>month %1&apos;s trading</translation>
    </message>
</context>
<context>
    <name>ReviewCommand</name>
    <message>
        <source>一年 %1 の振り返り（あなたは%2、候補ごとに%3の未来）
</source>
        <translation>Review of the year %1 (you %2, %3 futures a candidate)
</translation>
    </message>
    <message>
        <source>月</source>
        <translation>month</translation>
    </message>
    <message>
        <source>あなたの取引</source>
        <translation>your trades</translation>
    </message>
    <message>
        <source>助言のいちばん</source>
        <translation>coach&apos;s best</translation>
    </message>
    <message>
        <source>前</source>
        <translation>before</translation>
    </message>
    <message>
        <source>後</source>
        <translation>after</translation>
    </message>
    <message>
        <source>最善</source>
        <translation>best</translation>
    </message>
    <message>
        <source>損（点）</source>
        <translation>cost (pts)</translation>
    </message>
    <message>
        <source>印</source>
        <translation>mark</translation>
    </message>
    <message>
        <source>運（点）</source>
        <translation>luck (pts)</translation>
    </message>
    <message>
        <source>最初の勝つ見込み %1、結果 %2
</source>
        <translation>First chance of winning %1, result: %2
</translation>
    </message>
    <message>
        <source>優勝</source>
        <translation>won</translation>
    </message>
    <message>
        <source>優勝ならず</source>
        <translation>did not win</translation>
    </message>
    <message>
        <source>正確さ %1（100から毎月の損の平均を引いたもの、0まで）
</source>
        <translation>Accuracy %1 (100 less the mean cost of the months, at least 0)
</translation>
    </message>
    <message>
        <source>%1 %2点</source>
        <translation>%1 %2 pts</translation>
    </message>
    <message>
        <source>分かれ目：%1
</source>
        <translation>Turning points: %1
</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>前：何もしないときの勝つ見込み。後：あなたの取引のあと。
最善：その月のいちばんの手で。損：最善と後の差
（?! は%1点から、? は%2点から、?? は%3点から）。
運：次の月の前と後の差（ＣＯＰの取引と盤が動かした分）。
どの見込みも、その月のあとはあなたの席を「%4」が遊ぶとし、
見えないもの（さいころ、ＣＯＰの気性のうち名前に出ない分と取引）は
未来ごとに引き直しています。
</source>
        <translation>before: the chance of winning if you do nothing. after: after your trades.
best: with the month&apos;s best move. cost: best less after
(?! from %1 points, ? from %2, ?? from %3).
luck: the next month&apos;s before less after (what the COPs&apos; trades and the board did).
Every chance assumes your seat is played by &quot;%4&quot; after the month; what you cannot see
(the dice, what the COPs&apos; labels do not show, their trades) is drawn afresh in every future.
</translation>
    </message>
    <message>
        <source>一年 %1 の振り返り（%2の取引のとおり、候補ごとに%3の未来）
</source>
        <translation>Review of the year %1 (%2&apos;s trades as made, %3 futures a candidate)
</translation>
    </message>
    <message>
        <source>一年 %1 の振り返り（%2月までは%3の取引のとおり、そのあとは%4、候補ごとに%5の未来）
</source>
        <translation>Review of the year %1 (%3&apos;s trades as made up to month %2, then you %4, %5 futures a candidate)
</translation>
    </message>
    <message>
        <source>レベル：はっきりしない決断 %1回の損の平均 %2点（95 %の範囲 %3～%4点）、段「%5」
</source>
        <translation>Level: mean cost of %1 decisions that were not obvious %2 points (95 % interval %3 to %4), rung “%5”
</translation>
    </message>
    <message>
        <source>レベル：はっきりしない決断がありません（どの月も、いちばんの手が2番目より2点以上勝っていました）
</source>
        <translation>Level: no decision that was not obvious (in every month the best move won 2 points or more above the second)
</translation>
    </message>
</context>
<context>
    <name>RivalsWindow</name>
    <message>
        <source>ＣＯＰの動き</source>
        <translation>The COPs&apos; Moves</translation>
    </message>
    <message>
        <source>%1の性格
？？？？？？
</source>
        <translation>%1&apos;s style
??????
</translation>
    </message>
    <message>
        <source>%1の性格
%2
</source>
        <translation>%1&apos;s style
%2
</translation>
    </message>
    <message>
        <source>%1の資産
%2\
</source>
        <translation>%1 cash
¥%2
</translation>
    </message>
    <message>
        <source>%1の株
</source>
        <translation>%1 holds
</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <translation>%1:%2 </translation>
    </message>
    <message>
        <source>\$為替</source>
        <translation>USD</translation>
    </message>
    <message>
        <source>Ａ株</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Ｂ株</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Ｃ株</source>
        <translation>C</translation>
    </message>
</context>
<context>
    <name>Settlement</name>
    <message>
        <source>%1\</source>
        <translation>¥%1</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>優勝！！ 
%1
どうも、ご苦労さまでした。</source>
        <translation>The winner!! 
%1
Thank you for playing.</translation>
    </message>
    <message>
        <source>タイム：%1sec</source>
        <translation>Time: %1 sec</translation>
    </message>
</context>
<context>
    <name>SettlementWindow</name>
    <message>
        <source>決算！！</source>
        <translation>Settlement!!</translation>
    </message>
    <message>
        <source>Ｔｈｅ&#x3000;Ｅｎｄ</source>
        <translation>The End</translation>
    </message>
    <message>
        <source>ランキングを %1 に保存できませんでした。
%2</source>
        <translation>Could not save the ranking to %1.
%2</translation>
    </message>
</context>
<context>
    <name>ShareText</name>
    <message>
        <source>○</source>
        <translation>o</translation>
    </message>
    <message>
        <source>ZELMORA 一年 %1</source>
        <translation>ZELMORA year %1</translation>
    </message>
    <message>
        <source>顔ぶれ%1人のうち%2人に勝ち</source>
        <translation>beat %2 of a field of %1</translation>
    </message>
    <message>
        <source>（真ん中より%1）</source>
        <translation> (%1 on the median)</translation>
    </message>
    <message>
        <source>助言あり</source>
        <translation>coached</translation>
    </message>
    <message>
        <source>再開あり</source>
        <translation>resumed</translation>
    </message>
    <message>
        <source>・</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>SimulationCommand</name>
    <message>
        <source>どの年も値段が0以下になったことがあり、その年の先読みの上限はあなたの総資産の上限ではないので、その割合は出しません。</source>
        <translation>Every year had a price at 0 or below, where the foresight ceiling bounds no play, so your share of it is not given.</translation>
    </message>
    <message>
        <source>（値段が0以下になった%1年は、先読みの上限があなたの総資産の上限にならないので除いています。）</source>
        <translation> (Left out: %1 years with a price at 0 or below, where the ceiling bounds no play.)</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>start</translation>
    </message>
    <message>
        <source>%1月</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>バランス検証：%1
</source>
        <translation>Balance lab: %1
</translation>
    </message>
    <message>
        <source>
【優勝の割合と年末の総資産（円）】
</source>
        <translation>
[Wins and year-end totals (yen)]
</translation>
    </message>
    <message>
        <source>優勝</source>
        <translation>wins</translation>
    </message>
    <message>
        <source>平均</source>
        <translation>mean</translation>
    </message>
    <message>
        <source>中央値</source>
        <translation>median</translation>
    </message>
    <message>
        <source>
【月ごとの値段（最安 中央値 最高、円）】
</source>
        <translation>
[Prices by month (lowest, median, highest; yen)]
</translation>
    </message>
    <message>
        <source>月</source>
        <translation>month</translation>
    </message>
    <message>
        <source>最安</source>
        <translation>lowest</translation>
    </message>
    <message>
        <source>最高</source>
        <translation>highest</translation>
    </message>
    <message>
        <source>【月末に止まったマス（%1回のうち）】
</source>
        <translation>[Squares that ended a month (of %1)]
</translation>
    </message>
    <message>
        <source>%1マス</source>
        <translation>square %1</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>
【表の警告（%1件）】
</source>
        <translation>
[Warnings about the table (%1)]
</translation>
    </message>
    <message>
        <source>  なし
</source>
        <translation>  none
</translation>
    </message>
    <message>
        <source>／</source>
        <translation> / </translation>
    </message>
    <message>
        <source>年</source>
        <translation> years</translation>
    </message>
    <message>
        <source>標準出力に書けません（%1）。
</source>
        <translation>Cannot write to standard output (%1).
</translation>
    </message>
    <message>
        <source>%1年を%2秒で検証しました（毎秒%3年、%4スレッド）。
</source>
        <translation>Played %1 years in %2 s (%3 years a second, %4 threads).
</translation>
    </message>
    <message>
        <source>結果を1つのJSONオブジェクトで書く</source>
        <translation>Writes the results as one JSON object</translation>
    </message>
    <message>
        <source>1ゲームごとにJSONを1行書く（ゲームの順に、結果の前に）</source>
        <translation>Writes one JSON line a game (in game order, before the results)</translation>
    </message>
    <message>
        <source>イベントファイルを指定してください。</source>
        <translation>Name an event file.</translation>
    </message>
    <message>
        <source>検証中 [</source>
        <translation>Playing [</translation>
    </message>
    <message>
        <source>一年のコード %1
</source>
        <translation>Year&apos;s code %1
</translation>
    </message>
    <message>
        <source>「%1」の値「%2」は使えません。%3</source>
        <translation>&quot;%2&quot; is no value for &quot;%1&quot;. %3</translation>
    </message>
    <message>
        <source>「%1」と一緒の「%2」は1だけです（コードは一年を決めます）。</source>
        <translation>&quot;%2&quot; with &quot;%1&quot; can only be 1 (a code sets one year).</translation>
    </message>
    <message>
        <source>
【判定】
</source>
        <translation>
[Verdict]
</translation>
    </message>
    <message>
        <source>「%1」は「%2」と一緒にだけ使えます。</source>
        <translation>%1 is only used with %2.</translation>
    </message>
    <message>
        <source>「%1」は「%2」「%3」と一緒には使えません。</source>
        <translation>%1 cannot be used with %2 or %3.</translation>
    </message>
    <message>
        <source>「%1」と一緒の「%2」は1～%3です（未来はひとつずつ覚えておくので）。</source>
        <translation>With %1, %2 is 1 to %3 (every future is kept until the end).</translation>
    </message>
    <message>
        <source>一年のコード（XXXXX-XXXX-XXXX-XXXX）のその一年だけを遊ぶ。シードと開始資金はコードのもの、--games は1だけ</source>
        <translation>Plays the one year of a year&apos;s code (XXXXX-XXXX-XXXX-XXXX): the seed and the starting cash are the code&apos;s; --games only 1</translation>
    </message>
    <message>
        <source>バランス検証：イベントファイルを窓なしで何年も遊び、結果を表示して終わります。以下の%1個はその設定です。</source>
        <translation>Balance lab: plays an event file for many years without a window, shows the results and ends. The %1 options below set it up.</translation>
    </message>
    <message>
        <source>遊ぶ年（ゲーム）の数、%1～%2（既定 %3）</source>
        <translation>Years (games) to play, %1 to %2 (default %3)</translation>
    </message>
    <message>
        <source>最初のゲームのシード、%1～%2（既定 %3）。ゲームgはシードS+gで遊ぶ</source>
        <translation>The first game&apos;s seed, %1 to %2 (default %3); game g plays on seed S+g</translation>
    </message>
    <message>
        <source>使うスレッドの数、%1～%2（既定 すべてのコア）</source>
        <translation>Threads to use, %1 to %2 (default: every core)</translation>
    </message>
    <message>
        <source>開始資金、1万円単位で%1～%2（既定 %3）</source>
        <translation>Starting cash in units of ¥10,000, %1 to %2 (default %3)</translation>
    </message>
    <message>
        <source>「%1」の値「%2」からでは、%3年のシードが%4を超えます。%3年なら最初のシードは%5までです。</source>
        <translation>From the %1 value &quot;%2&quot;, the seeds of %3 years go past %4. For %3 years the first seed is at most %5.</translation>
    </message>
    <message>
        <source>先読みの上限</source>
        <translation>Foresight ceiling</translation>
    </message>
    <message>
        <source>先読みの上限：値段を先に知り、毎月いちばん上がる資産に乗りかえた総資産（その年に届きうる最高）。</source>
        <translation>Foresight ceiling: the worth had the prices been known and each month moved into the asset that rises most (the most the year could give).</translation>
    </message>
    <message>
        <source>あなたの総資産は平均してその%1です。</source>
        <translation>Your total is on average %1 of it.</translation>
    </message>
    <message>
        <source>一度も月末にならなかったマス：%1</source>
        <translation>Squares that never ended a month: %1</translation>
    </message>
    <message>
        <source>使えるのは%1～%2（数字だけ）です。</source>
        <translation>It takes %1 to %2 (digits only).</translation>
    </message>
    <message>
        <source>%1年（ゲーム）、シード %2 から、開始資金 %3円、あなたは%4</source>
        <translation>%1 years (games) from seed %2, starting cash ¥%3, you: %4</translation>
    </message>
    <message>
        <source>--advise の月、%1～%2（既定 %3）</source>
        <translation>The month of --advise, %1 to %2 (default %3)</translation>
    </message>
    <message>
        <source>表の診断：マスごと、資産ごとに値段を動かさない表と元の表を同じ年で比べ、優勝の割合の差を書く。--games は表ごとの年、1～%1（既定 %2）</source>
        <translation>Table doctor: for each square and each asset, compares the table with its prices kept still against the table as it is on the same years, and writes the change of the win shares; --games is the years a table, 1 to %1 (default %2)</translation>
    </message>
    <message>
        <source>「%1」は「%2」「%3」「%4」と一緒には使えません。</source>
        <translation>%1 cannot be used with %2, %3 or %4.</translation>
    </message>
    <message>
        <source>「%1」と一緒の「%2」は1～%3です（表の年はひとつずつ覚えておくので）。</source>
        <translation>With %1, %2 is 1 to %3 (every year of the table is kept until the end).</translation>
    </message>
    <message>
        <source>「%1」と「%2」は一緒には使えません（一度にひとつだけです）。</source>
        <translation>%1 and %2 cannot be used together (one command at a time).</translation>
    </message>
    <message>
        <source>「%1」は「%2」「%3」「%4」「%5」と一緒には使えません。</source>
        <translation>%1 cannot be used with %2, %3, %4 or %5.</translation>
    </message>
    <message>
        <source>コードの一年を --month の月の取引の初めまで遊び（それまで --policy で）、そこからの候補ごとの勝つ割合を書く。--games は候補ごとの未来の数、1～%1</source>
        <translation>Plays the code&apos;s year to the start of month --month&apos;s trading (by --policy until then) and writes each candidate&apos;s share of futures won from there; --games is the futures a candidate, 1 to %1</translation>
    </message>
    <message>
        <source>あなたの遊び方：yen は取引しない（既定）、hold:J は0月に資産J（0～3）を1回の取引で買えるだけ（%1まで）買って持つ、all:J は0月に資産Jを全部の資金で（実行を何回でも）買って持つ、playon は取引を続ける：毎月、次の盤のあとに平均でいちばん上がる資産に全部を移し、だいぶ勝っていれば円で持つ、coach は毎月の取引で助言のいちばんの候補をとる（候補ごとに%2の未来）</source>
        <translation>How you play: yen never trades (default), hold:J buys in month 0 all of asset J (0 to 3) that one trade buys (at most %1) and holds it, all:J buys asset J in month 0 with all the cash (as many presses as it takes) and holds it, playon keeps trading: each month everything into the asset the next walk raises most on average, yen when well ahead; coach takes the coach&apos;s best candidate in every month&apos;s trading (%2 futures a candidate)</translation>
    </message>
    <message>
        <source>「%1」は「%2」か「%3」と一緒にだけ使えます。</source>
        <translation>%1 is only used with %2 or %3.</translation>
    </message>
    <message>
        <source>--advise と --review の勝つ見込みで、その月のあとにあなたの席をだれが遊ぶか：--policy と同じ名前、coach のほか（既定 playon）</source>
        <translation>Who plays your seat after the month in the chances of --advise and --review: the names of --policy but coach (default playon)</translation>
    </message>
    <message>
        <source>%1～%2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 と %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>使えるのは %1 です。</source>
        <translation>It takes %1.</translation>
    </message>
    <message>
        <source>「%1」の値は使えません。ファイルの取引は、この一年にできたものではありません。
</source>
        <translation>The file given to &quot;%1&quot; cannot be used: its trades are none this year could have made.
</translation>
    </message>
    <message>
        <source>その名前のファイルもありません。</source>
        <translation> Nor is there a file of that name.</translation>
    </message>
    <message>
        <source>「%1」のファイルの一年は、その取引のとおりに振り返ります。「%2」は、まだ終わっていない続きの記録（year.json）の残りの月にだけ使えます。</source>
        <translation>A year in a file given to &quot;%1&quot; is reviewed with its own trades. &quot;%2&quot; plays only the months a kept year (year.json) has not reached yet.</translation>
    </message>
    <message>
        <source>コードの一年を --policy で遊び、その振り返りを書く：毎月の損（点）と印、運、正確さ、勝つ見込みの移り変わり。「振り返り」で保存した一年のファイルか続きの記録（year.json）なら、あなたの取引のとおりに振り返る</source>
        <translation>Plays the code&apos;s year with --policy and writes its review: each month&apos;s cost (points) and mark, the luck, the accuracy, and the chances of winning through the year. A year saved from Hindsight or a kept year (year.json) is reviewed with your trades as made</translation>
    </message>
    <message>
        <source>コードの一年を検証の遊び方の全部で遊び、それぞれの決算を書く：yen、hold:0～3、all:0～3、playon、coach。--policy があれば、この顔ぶれのうちその遊び方が勝った人数（引き分けは半分）と、真ん中との差。同じ遊び方とは引き分けになる</source>
        <translation>Plays the code&apos;s year with every one of the lab&apos;s ways of playing and writes each total: yen, hold:0 to 3, all:0 to 3, playon, coach. With --policy, how many of this field that way of playing beat (a tie counts half) and its total against the median; its own entry is a tie</translation>
    </message>
    <message>
        <source>表の調整：目標（--band、--good-low、--good-high、--idle）に届く値段の変更を、変えるマスをできるだけ少なく探し、新しい年で確かめて書く。--games は確かめる年、1～%1（既定 %2）</source>
        <translation>Table tuner: looks for price changes that reach the targets (--band, --good-low, --good-high, --idle) with as few squares changed as it can, and writes them confirmed on fresh years. --games is the years that confirm, 1 to %1 (default %2)</translation>
    </message>
    <message>
        <source>--tune の目標：コンピュータ3人の優勝の割合の差の上限、%1～%2ポイント（既定 %3）</source>
        <translation>Target of --tune: the most between the three computer players&apos; win shares, %1 to %2 points (default %3)</translation>
    </message>
    <message>
        <source>--tune の目標：取引を続ける人の優勝の割合の下限、%1～%2%（既定 %3）</source>
        <translation>Target of --tune: the least win share of the player who keeps trading, %1 to %2 % (default %3)</translation>
    </message>
    <message>
        <source>--tune の目標：取引を続ける人の優勝の割合の上限、%1～%2%（既定 %3）</source>
        <translation>Target of --tune: the most win share of the player who keeps trading, %1 to %2 % (default %3)</translation>
    </message>
    <message>
        <source>--tune の目標：取引しない人の優勝の割合の上限、%1～%2%（既定 %3）</source>
        <translation>Target of --tune: the most win share of a player who never trades, %1 to %2 % (default %3)</translation>
    </message>
    <message>
        <source>--tune で変えてよいマスの数、%1～%2（既定 %3）</source>
        <translation>Squares --tune may change, %1 to %2 (default %3)</translation>
    </message>
    <message>
        <source>--tune の探す時間の上限、%1～%2秒（既定 %3）</source>
        <translation>The most time --tune searches, %1 to %2 seconds (default %3)</translation>
    </message>
    <message>
        <source>「%1」は「%2」以下にしてください。</source>
        <translation>&quot;%1&quot; must be at most &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>「%1」と一緒の「%2」は playon か coach です（目標の、うまく遊ぶ人）。</source>
        <translation>&quot;%2&quot; with &quot;%1&quot; is playon or coach (the good player of the targets).</translation>
    </message>
    <message>
        <source>ファイルがありません。</source>
        <translation>There is no such file.</translation>
    </message>
    <message>
        <source>「%1」の値「%2」は使えません。%3
</source>
        <translation>&quot;%2&quot; is no value for &quot;%1&quot;. %3
</translation>
    </message>
    <message>
        <source>練習のファイル（drills.json）の、今日の練習を書く：それぞれの月の、取引の画面に出ていたすべてと、助言の候補。このイベントファイルの一年でない練習は、その月を出さずに書く</source>
        <translation>Lists the drills of a drills file (drills.json) due today: each month with everything its trade window showed, and the coach&apos;s candidates. A drill of a year of another event file is listed without its month</translation>
    </message>
    <message>
        <source>--drill の今日の日付（既定 今日）</source>
        <translation>The day --drill takes for today (default: today)</translation>
    </message>
    <message>
        <source>「%1」には練習のファイルを指定してください。</source>
        <translation>Give %1 a drills file.</translation>
    </message>
    <message>
        <source>「%1」の値「%2」は使えません。使えるのは YYYY-MM-DD の日付です。</source>
        <translation>&quot;%2&quot; is no value for &quot;%1&quot;. It takes a date YYYY-MM-DD.</translation>
    </message>
</context>
<context>
    <name>SimulationStatistics</name>
    <message>
        <source>あなた</source>
        <translation>You</translation>
    </message>
    <message>
        <source>取引しない</source>
        <translation>never trade</translation>
    </message>
    <message>
        <source>0月に%1を買えるだけ買って持つ</source>
        <translation>buy all the %1 you can in month 0 and hold it</translation>
    </message>
    <message>
        <source>%1を買って持つ</source>
        <translation>hold %1</translation>
    </message>
    <message>
        <source>あなた（%1）</source>
        <translation>You (%1)</translation>
    </message>
    <message>
        <source>助言どおり</source>
        <translation>as the coach says</translation>
    </message>
    <message>
        <source>毎月の取引で助言のいちばんの候補をとる（候補ごとに%1の未来）</source>
        <translation>take the coach&apos;s best candidate in every month&apos;s trading (%1 futures a candidate)</translation>
    </message>
    <message>
        <source>取引を続ける</source>
        <translation>keep trading</translation>
    </message>
    <message>
        <source>%1に全部の資金</source>
        <translation>all the cash in %1</translation>
    </message>
    <message>
        <source>毎月、次の盤のあとに平均でいちばん値上がりする資産に全部を移し、ＣＯＰのだれの2倍よりも多くなったら円で持つ</source>
        <translation>each month moves everything into the asset the next walk raises most on average, and holds yen once it has more than twice any COP</translation>
    </message>
    <message>
        <source>0月に%1を全部の資金で買って持つ（実行を何回でも）</source>
        <translation>buys %1 with all the cash in month 0 (as many presses as it takes) and holds it</translation>
    </message>
</context>
<context>
    <name>TableCheck</name>
    <message>
        <source>イベント%1の%2の値「%3」</source>
        <translation>Event %1&apos;s %2 value &quot;%3&quot;</translation>
    </message>
    <message>
        <source>は大きすぎます。</source>
        <translation> is too large.</translation>
    </message>
    <message>
        <source>は数ではありません（ゲームでは%1として読みます）。</source>
        <translation> is not a number (the game reads it as %1).</translation>
    </message>
    <message>
        <source>は数ではありません。</source>
        <translation> is not a number.</translation>
    </message>
    <message>
        <source>：このマスで値段が%1になり、0より大きくありません。</source>
        <translation>: the price on this square becomes %1, which is not above 0.</translation>
    </message>
    <message>
        <source>イベントファイル「%1」は使えません。
%2</source>
        <translation>The event file &quot;%1&quot; cannot be used.
%2</translation>
    </message>
    <message>
        <source>最初の値段（イベント0）の%1が「%2」です。
最初の値段には0より大きい数が要ります。</source>
        <translation>The opening price (event 0) of %1 is &quot;%2&quot;.
An opening price must be a number above 0.</translation>
    </message>
</context>
<context>
    <name>TableDoctor</name>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1（あなたは%2）</source>
        <translation>%1 (you: %2)</translation>
    </message>
    <message>
        <source>%1の優勝 %2 ±%3ポイント</source>
        <translation>%1: win share %2 ±%3 points</translation>
    </message>
    <message>
        <source>%1年では、ひとつだけで勝ち負けを変えるマスは見分けられません（どの変化も誤差のうちです）。年数を増やすと、小さな差も分かります。</source>
        <translation>In %1 years no square alone can be told to change who wins (every change is within the noise). More years tell smaller changes.</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>ほかに%1マス、誤差を超えて勝ち負けを変えます（一覧の上から）。</source>
        <translation> %1 more squares change who wins beyond the noise (next in the list).</translation>
    </message>
    <message>
        <source>ほかのマスの変化は、%1年では誤差のうちです。</source>
        <translation> Every other square&apos;s change is within the noise of %1 years.</translation>
    </message>
    <message>
        <source>値段を「変化なし」にして勝ち負けをいちばん変えるマスは、%1です。</source>
        <translation>The squares that change who wins most when their prices are made &quot;no change&quot;: %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>値段なし</source>
        <translation>no price</translation>
    </message>
</context>
<context>
    <name>TableTuner</name>
    <message>
        <source>コンピュータ3人の優勝の割合の幅</source>
        <translation>the spread of the three computer players&apos; win shares</translation>
    </message>
    <message>
        <source>取引を続ける人の優勝の割合</source>
        <translation>the win share of the player who keeps trading</translation>
    </message>
    <message>
        <source>取引しない人の優勝の割合</source>
        <translation>the win share of a player who never trades</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>Text</name>
    <message>
        <source>%1円</source>
        <translation>¥%1</translation>
    </message>
</context>
<context>
    <name>TitleWindow</name>
    <message>
        <source>タイトル</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>ZELMORA！！</source>
        <translation>ZELMORA!!</translation>
    </message>
    <message>
        <source>始める</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>ルールはＦ１</source>
        <translation>Rules: F1</translation>
    </message>
    <message>
        <source>内容エディタ</source>
        <translation>Event Editor</translation>
    </message>
    <message>
        <source>ゼルモラ工房 2026 監督Z</source>
        <translation>Zelmora Works 2026 · Z</translation>
    </message>
</context>
<context>
    <name>TradeWindow</name>
    <message>
        <source>今月、あなたはどうしますか？</source>
        <translation>What will you do this month?</translation>
    </message>
    <message>
        <source>あなたの資金：100000\／総：100000\
為替：0＄
Ａ株：0個 Ｂ株：0個 Ｃ株：0個 </source>
        <translation>Your cash: ¥100000 / worth: ¥100000
USD: 0
Stock A: 0  Stock B: 0  Stock C: 0  </translation>
    </message>
    <message>
        <source>Ａ株の合計：</source>
        <translation>Stock A:</translation>
    </message>
    <message>
        <source>資金：100000\
金額：0\
合計：100000\</source>
        <translation>Cash: ¥100000
Amount: ¥0
After: ¥100000</translation>
    </message>
    <message>
        <source>実行</source>
        <translation>Trade</translation>
    </message>
    <message>
        <source>買い</source>
        <translation>Buy</translation>
    </message>
    <message>
        <source>売り</source>
        <translation>Sell</translation>
    </message>
    <message>
        <source>Ａ株は買わない</source>
        <translation>Skip
Stock A</translation>
    </message>
    <message>
        <source>もういい</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>%1の資金：%2\／総：%3\
為替：%4＄
</source>
        <translation>%1&apos;s cash: ¥%2 / worth: ¥%3
USD: %4
</translation>
    </message>
    <message>
        <source>%1：%2個 </source>
        <translation>%1: %2  </translation>
    </message>
    <message>
        <source>%1は
やめておく</source>
        <translation>Skip
%1</translation>
    </message>
    <message>
        <source>%1の合計：（持ち株）%2／%3個</source>
        <translation>%1: you hold %2 / trade %3</translation>
    </message>
    <message>
        <source>資金：%1\
金額：%2\
合計：%3\</source>
        <translation>Cash: ¥%1
Amount: ¥%2
After: ¥%3</translation>
    </message>
    <message>
        <source>%1の値段が0なので、いまは売り買いできません。「やめておく」で次のものに移れます。</source>
        <translation>%1 is priced 0, so it cannot be traded now. &quot;Skip&quot; moves on to the next one.</translation>
    </message>
</context>
<context>
    <name>Trading</name>
    <message>
        <source>神経質</source>
        <translation>nervous</translation>
    </message>
    <message>
        <source>びくびくしがち</source>
        <translation>timid</translation>
    </message>
    <message>
        <source>ふつう</source>
        <translation>steady</translation>
    </message>
    <message>
        <source>だいたん</source>
        <translation>bold</translation>
    </message>
    <message>
        <source>おおざっぱ</source>
        <translation>reckless</translation>
    </message>
</context>
<context>
    <name>TuneCommand</name>
    <message>
        <source>%1 ±%2</source>
        <translation>%1 ±%2</translation>
    </message>
    <message>
        <source>・</source>
        <translation> / </translation>
    </message>
    <message>
        <source>調整中… %1%</source>
        <translation>Tuning… %1%</translation>
    </message>
    <message>
        <source>表の調整：%1
</source>
        <translation>Table tuner: %1
</translation>
    </message>
    <message>
        <source>いまの表（新しい%1年、±は95%区間）：</source>
        <translation>The table as it is (%1 fresh years, ± the 95 % interval):</translation>
    </message>
    <message>
        <source>この表はもう目標のうちです。
</source>
        <translation>This table is already within the targets.
</translation>
    </message>
    <message>
        <source>
【%1マスを変える案】
</source>
        <translation>
[Proposal: squares changed %1]
</translation>
    </message>
    <message>
        <source>  マス%1 %2：%3 → %4
</source>
        <translation>  Square %1 %2: %3 → %4
</translation>
    </message>
    <message>
        <source>  新しい年で：</source>
        <translation>  On fresh years:</translation>
    </message>
    <message>
        <source>  目標のうちです。
</source>
        <translation>  Within the targets.
</translation>
    </message>
    <message>
        <source>  届かない目標：%1
</source>
        <translation>  Targets missed: %1
</translation>
    </message>
    <message>
        <source>
目標に近づく変更は見つかりませんでした。
</source>
        <translation>
No change was found that comes closer to the targets.
</translation>
    </message>
    <message>
        <source>
届かなかった目標：%1
</source>
        <translation>
Targets not reached: %1
</translation>
    </message>
    <message>
        <source>候補を%1通り遊びました。</source>
        <translation>%1 candidates played.</translation>
    </message>
    <message>
        <source>時間の上限で止めました。</source>
        <translation> Stopped at the time limit.</translation>
    </message>
    <message>
        <source>途中で止めました。</source>
        <translation> Stopped before the end.</translation>
    </message>
    <message>
        <source>    %1 %2
    %3 %4
    コンピュータ %5（差 %6ポイント）
</source>
        <translation>    %1 %2
    %3 %4
    Computer players %5 (spread %6 points)
</translation>
    </message>
    <message>
        <source>目標：コンピュータ3人の差 %1ポイントまで、%2 %3～%4、
  %5 %6まで（変えるマスは%7まで）
</source>
        <translation>Targets: computer players within %1 points, %2 %3 to %4,
  %5 at most %6 (at most %7 squares changed)
</translation>
    </message>
    <message>
        <source>  探すのは%1の年、確かめるのは%2の年です。
</source>
        <translation>  The search plays %1, the confirmation %2.
</translation>
    </message>
</context>
<context>
    <name>TutorWindow</name>
    <message>
        <source>この取引をして今月の取引が「%1」で終わると、</source>
        <translation>If you make this trade and this month&apos;s trading ends at “%1”, </translation>
    </message>
    <message>
        <source>%1を売り買いせずに、今月の取引が「%2」で終わると、</source>
        <translation>If you leave %1 alone and this month&apos;s trading ends at “%2”, </translation>
    </message>
    <message>
        <source>今月の取引を「%1」で終えると、</source>
        <translation>If you end this month&apos;s trading at “%1”, </translation>
    </message>
    <message>
        <source>どちらも同じ%1通りの未来（見えないものは未来ごとに引き直し）で比べ、差は誤差の%2倍を超えています。</source>
        <translation>Both were played on the same %1 futures (what you cannot see drawn afresh in each), and the difference is more than %2 times its error.</translation>
    </message>
    <message>
        <source>先生</source>
        <translation>Tutor</translation>
    </message>
    <message>
        <source>ちょっと待って！</source>
        <translation>Wait!</translation>
    </message>
    <message>
        <source>考え直す</source>
        <translation>Think again</translation>
    </message>
    <message>
        <source>何もせずに取引の画面に戻ります。キー：Esc</source>
        <translation>Back to the trade window, nothing done. Key: Esc</translation>
    </message>
    <message>
        <source>助言を見る</source>
        <translation>Show the coach</translation>
    </message>
    <message>
        <source>何もせずに「助言」を開きます。キー：F4</source>
        <translation>Opens the Coach, nothing done. Key: F4</translation>
    </message>
    <message>
        <source>それでも取引する</source>
        <translation>Trade anyway</translation>
    </message>
    <message>
        <source>それでも次へ</source>
        <translation>Skip anyway</translation>
    </message>
    <message>
        <source>それでも終える</source>
        <translation>Finish anyway</translation>
    </message>
    <message>
        <source>勝つ確率が「%1」よりも%2点低くなります（95&#xa0;%の範囲：%3～%4点、印 %5）。</source>
        <translation>your chance of winning is %2 points below that of “%1” (95&#xa0;% range: %3 to %4 points, mark %5).</translation>
    </message>
</context>
<context>
    <name>YearCode</name>
    <message>
        <source>コードに使えない文字「%1」があります。</source>
        <translation>The code holds &quot;%1&quot;, which no code uses.</translation>
    </message>
    <message>
        <source>コードは%1文字です（入力は%2文字）。</source>
        <translation>A code has %1 characters (%2 were typed).</translation>
    </message>
    <message>
        <source>コードのどこかが打ちまちがえられています（確かめの文字が合いません）。</source>
        <translation>The code is mistyped somewhere (its check character does not match).</translation>
    </message>
    <message>
        <source>コードのどこかが打ちまちがえられています（開始資金が範囲の外です）。</source>
        <translation>The code is mistyped somewhere (its starting cash is out of range).</translation>
    </message>
    <message>
        <source>このコードは別の版の規則（版%1）のものです。このプログラムの規則は版%2なので、同じ一年になりません。</source>
        <translation>This code is of another version of the rules (version %1). This program plays version %2 of the rules, which would not make the same year.</translation>
    </message>
</context>
<context>
    <name>YearFile</name>
    <message>
        <source>一年の記録として読めません（%1）。</source>
        <translation>This is no saved year (%1).</translation>
    </message>
    <message>
        <source>このZELMORAの知らない形式です</source>
        <translation>a form this ZELMORA does not know</translation>
    </message>
    <message>
        <source>一年のコードが読めません</source>
        <translation>the year&apos;s code cannot be read</translation>
    </message>
    <message>
        <source>名前がありえない値です</source>
        <translation>the name is no possible value</translation>
    </message>
    <message>
        <source>取引の記録がありえない形です</source>
        <translation>the trades are in no possible form</translation>
    </message>
    <message>
        <source>取引がありえない値です</source>
        <translation>a trade is no possible value</translation>
    </message>
    <message>
        <source>取引が%1回を超えたため、一年を保存できません。</source>
        <translation>The year cannot be saved: it has more than %1 trades.</translation>
    </message>
    <message>
        <source>一年を保存できません。
%1</source>
        <translation>The year cannot be saved.
%1</translation>
    </message>
    <message>
        <source>JSONのオブジェクトではありません</source>
        <translation>not a JSON object</translation>
    </message>
</context>
<context>
    <name>YearKeeper</name>
    <message>
        <source>続きの一年は、ほかに開いているZELMORAが遊んでいます。そちらを閉じると、ここで続けられます。</source>
        <translation>The saved year is being played in another open ZELMORA. Close that one to continue it here.</translation>
    </message>
    <message>
        <source>ロックファイル %1 の場所に、ふつうのファイルではないものがあります。</source>
        <translation>Something that is no ordinary file stands where the lock file %1 should be.</translation>
    </message>
    <message>
        <source>この記録は続きからは遊べません。</source>
        <translation>This record cannot be continued.</translation>
    </message>
    <message>
        <source>この記録は %1 として残し、続きからは遊べません。</source>
        <translation>The record is kept as %1; it cannot be continued.</translation>
    </message>
    <message>
        <source>続きの記録 %1 を読めません。
%2
この記録はそのまま残してあります。読めるようにすると、続きから遊べます。</source>
        <translation>The saved year %1 cannot be read.
%2
It is left as it is: once it can be read, it can be continued.</translation>
    </message>
    <message>
        <source>続きの記録はそのまま残してあります。</source>
        <translation>The saved year is kept as it is.</translation>
    </message>
    <message>
        <source>この一年のイベントファイル「%1」がありません。
ファイルを元の場所に戻すと続けられます。</source>
        <translation>The event file of this year, &quot;%1&quot;, is gone.
Put the file back where it was to continue.</translation>
    </message>
    <message>
        <source>続きの記録が壊れています（この一年ではできない取引か時間が記録されています）。</source>
        <translation>The saved year is damaged (it holds a trade or a time this year could not have).</translation>
    </message>
    <message>
        <source>この一年は、イベントファイル「%1」の表で作られたものではありません（別の表か、一年を作ったあとで書きかえられた表です）。このままでは同じ一年にならないので、作ったときと同じ表を選んでください。</source>
        <translation>This year was not made on the table of the event file &quot;%1&quot; (it is another table, or one changed since the year was made). It would not be the same year: choose the table it was made on.</translation>
    </message>
    <message>
        <source>ロックファイル %1 を作れません。</source>
        <translation>Cannot make the lock file %1.</translation>
    </message>
    <message>
        <source>この一年は続きの記録に残してあります。タイトルの「続きから」で続けると、決算からもう一度ランキングに記録できます。</source>
        <translation>This year is still saved. Continue it from the title to go on from its settlement and enter it in the ranking then.</translation>
    </message>
    <message>
        <source>ランキングに記録した一年のコードと印を、%1 にまだ書けません。
%2
書けるようになるまで、起動するたびにもう一度書きます。</source>
        <translation>The codes and marks of a ranked year cannot be written to %1 yet.
%2
Each start tries again until they can be.</translation>
    </message>
    <message>
        <source>この一年はもうランキングに記録してあります。</source>
        <translation>This year is in the ranking already.</translation>
    </message>
    <message>
        <source>この一年のコードと印は続きの記録に残してあり、次に起動したときにもう一度書きます。</source>
        <translation>This year&apos;s codes and marks are kept with the saved year, and the next start writes them again.</translation>
    </message>
    <message>
        <source>コードのどこかが打ちまちがえられているようです（2つの文字が入れかわっているか、1文字ぬけています）。イベントファイル「%1」の表のコードと、そのちがいしかありません。コードを確かめてください。</source>
        <translation>The code seems mistyped (two characters swapped, or one left out): that is all that tells it from a code of the table of the event file &quot;%1&quot;. Check the code.</translation>
    </message>
</context>
<context>
    <name>YearLine</name>
    <message>
        <source>コード %1 の一年を遊びます（開始資金はコードの%2）。</source>
        <translation>You will play the year of the code %1 (starting cash %2, the code&apos;s).</translation>
    </message>
    <message>
        <source>%1年%2月%3日</source>
        <translation>%1/%2/%3</translation>
    </message>
    <message>
        <source>今日（%1）の一年を遊びます。同じイベントファイルなら、今日はだれでも同じ一年です。</source>
        <translation>You will play today&apos;s year (%1). With the same event file, everyone plays the same year today.</translation>
    </message>
    <message>
        <source>この一年</source>
        <translation>This year</translation>
    </message>
</context>
<context>
    <name>YearSave</name>
    <message>
        <source>続きの記録が壊れています（%1）。</source>
        <translation>The saved year is damaged (%1).</translation>
    </message>
    <message>
        <source>JSONとして読めません</source>
        <translation>it is not readable as JSON</translation>
    </message>
    <message>
        <source>知らない形式です</source>
        <translation>an unknown format</translation>
    </message>
    <message>
        <source>一年のコードが読めません</source>
        <translation>the year&apos;s code cannot be read</translation>
    </message>
    <message>
        <source>月、時間、名前か表の場所がありえない値です</source>
        <translation>the month, time, name or table is impossible</translation>
    </message>
    <message>
        <source>取引がありえない値です</source>
        <translation>a trade is impossible</translation>
    </message>
    <message>
        <source>取引が%1回を超えたため、続きの記録に残せません。</source>
        <translation>More than %1 trades: the year cannot be saved any more.</translation>
    </message>
    <message>
        <source>続きの記録を書けません。
%1</source>
        <translation>The year cannot be saved.
%1</translation>
    </message>
    <message>
        <source>取引の記録がありえない形です</source>
        <translation>the trades are not kept in a form any year has</translation>
    </message>
    <message>
        <source>一年のどこにいるかがありえない値です</source>
        <translation>where in the year it stands is impossible</translation>
    </message>
    <message>
        <source>印がありえない値です</source>
        <translation>a mark is impossible</translation>
    </message>
</context>
<context>
    <name>YearWindow</name>
    <message>
        <source>一年を選ぶ</source>
        <translation>Choose a year</translation>
    </message>
    <message>
        <source>続きから</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>捨てる</source>
        <translation>Drop</translation>
    </message>
    <message>
        <source>コードで遊ぶ</source>
        <translation>Play a code</translation>
    </message>
    <message>
        <source>振り返りの画面のコードを入れると、
その一年をもう一度遊べます。
同じコードと同じイベントファイルなら、
だれが遊んでも同じ一年です。</source>
        <translation>Type the code from the Hindsight window to play that year again. The same code and the same event file give everyone the same year.</translation>
    </message>
    <message>
        <source>このコードで遊ぶ</source>
        <translation>Play this code</translation>
    </message>
    <message>
        <source>今日の一年</source>
        <translation>Today&apos;s year</translation>
    </message>
    <message>
        <source>同じイベントファイルなら、
今日はだれでも同じ一年になります。</source>
        <translation>With the same event file, everyone plays the same year today.</translation>
    </message>
    <message>
        <source>ランキングの年に挑戦</source>
        <translation>Challenge a ranked year</translation>
    </message>
    <message>
        <source>コードのついた記録はまだありません。</source>
        <translation>No ranked entry has a code yet.</translation>
    </message>
    <message>
        <source>この年に挑戦</source>
        <translation>Challenge this year</translation>
    </message>
    <message>
        <source>F2：タイトルからこの画面を開きます。</source>
        <translation>F2 opens this window from the title.</translation>
    </message>
    <message>
        <source>この年のコード：%1</source>
        <translation>This year&apos;s code: %1</translation>
    </message>
    <message>
        <source>%1位%2</source>
        <translation>%1.%2</translation>
    </message>
    <message>
        <source>助言あり</source>
        <translation>coached</translation>
    </message>
    <message>
        <source>%1の一年が決算から続けられます。</source>
        <translation>%1&apos;s year is kept at its settlement.</translation>
    </message>
    <message>
        <source>%1の一年が%2月の取引から続けられます。</source>
        <translation>%1&apos;s year is kept at month %2&apos;s trading.</translation>
    </message>
    <message>
        <source>再開あり</source>
        <translation>resumed</translation>
    </message>
    <message>
        <source>%1の一年が%2月のすごろくから続けられます。</source>
        <translation>%1&apos;s year is kept on the board of month %2.</translation>
    </message>
    <message>
        <source>イベントファイル：%1&#x3000;プレイ時間：%2秒
ほかの一年を始めると、
その最初の売り買いでこの続きは上書きされます。</source>
        <translation>Event file: %1  Play time: %2 s
Starting another year replaces this one at its first trade.</translation>
    </message>
    <message>
        <source>助言なしの年だけ</source>
        <translation>Unassisted years only</translation>
    </message>
    <message>
        <source>「助言」を見ながら遊んだ年を、この一覧から外します（ランキングはそのままです）。</source>
        <translation>Leaves the years played with the Coach shown out of this list (the ranking stays as it is).</translation>
    </message>
    <message>
        <source>今日の一年は%1位に入っています。</source>
        <translation>Today&apos;s year is ranked #%1.</translation>
    </message>
    <message>
        <source>今日：%1</source>
        <translation>Today: you %1</translation>
    </message>
    <message>
        <source>練習</source>
        <translation>Drill</translation>
    </message>
    <message>
        <source>振り返りで大きく損をした月を、間をあけてもう一度考えます。ランキングには入りません。</source>
        <translation>Think again about the months that cost you much in the review, at growing intervals. Nothing of it enters the ranking.</translation>
    </message>
    <message>
        <source>振り返りで大きく損をした月が、
練習になります。</source>
        <translation>Months that cost you much in the
review become drills.</translation>
    </message>
    <message>
        <source>あなたのレベル</source>
        <translation>Your level</translation>
    </message>
    <message>
        <source>ランキングの年の振り返りから、はっきりしない決断1回の損の平均と段を見ます。</source>
        <translation>The mean cost of a decision that was not obvious, and its rung, from the reviews of the ranked years.</translation>
    </message>
    <message>
        <source>今日の練習：%1問（全%2問）</source>
        <translation>Drills due today: %1 (of %2)</translation>
    </message>
</context>
</TS>
