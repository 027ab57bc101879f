<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>BalanceLabWindow</name>
    <message>
        <source>¥%.0f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バランス検証</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 万円</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取引しない</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>検証する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開始資金</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>あなた</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>優勝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平均</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中央値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ダブルクリックで、そのイベントのページへ移ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>優勝の割合</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>総資産の幅</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>値段の帯</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月末のマス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1年を検証しています…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中止しました（%1年まで）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>イベント%1のページへ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告はありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この表ではゲームを始められないため、検証しません。
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1年を検証しました（シード 1 から、開始資金 %2、あなたは%3）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年末の総資産の幅（ひげ 5～95%、箱 25～75%、横線 中央値）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5～95%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月（0 は開始の値段）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月末に止まったマス（%1回のうち）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>止まった割合</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>どのマスも同じなら</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>マス</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>%1マス目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今、%1 あと%2マス</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardWindow</name>
    <message>
        <source>運命の株価は？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1月</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartStyle</name>
    <message>
        <source>¥%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1円</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0月（はじめの値段）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（サイコロ %2、%3マス目）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1の資産&#x3000;%2（現金 %3）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
前の月から %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>この説明を表示して終わります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バージョンを表示して終わります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音楽を鳴らさずに始めます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音楽・ヘルプ・サンプルを読むフォルダと、ranking.dat を置くフォルダを表示して終わります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この回の言語：ja（日本語）か en（英語）。ないときはデスクトップの言語です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZELMORA: 株とドルを売り買いして１年を競うゲーム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>知らないオプション「%1」です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」のあとに値がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」は値をとりません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; は余分な引数です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」の値「%2」は使えません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」は --simulate と一緒にだけ使えます。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cp932</name>
    <message>
        <source>（U+%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」（U+%2）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>イベント発生内容エディタ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>メニュー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>セーブ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ロード</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>やめる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>検証</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バランス検証</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>現在／最大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変動しない</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ／ </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この内容のファイルでは、ゲームを始められません。

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この内容には気になるところがあります。

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
（ほか%1件）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

このまま保存しますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>txtﾌｧｲﾙ|*.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」に保存できませんでした。
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変更を保存しますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>txtﾌｧｲﾙ |*.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」を読み込めませんでした。
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventFile</name>
    <message>
        <source>イベントが1つもない空のファイルです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>イベント%1の%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1にある「&quot;」は書き込めません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1にある文字%2はシフトJIS（コードページ932）で書き込めません。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>シフトJIS（コードページ932）のテキストではありません（%1バイト目）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じていない「&quot;」があります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>項目の数が%1で、%2の倍数ではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「&quot;」は書き込めません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字%1はシフトJIS（コードページ932）で書き込めません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き込めません（%1）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き込めません（途中までしか書けませんでした。%1）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスクの空きが足りない可能性があります</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>ファイルを読めません（%1）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルが見つかりません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルではなくフォルダです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ふつうのファイルではありません（名前付きパイプや装置など）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読んでいる間にファイルが置き換えられました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き込めません（%1）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き込めません（同じ名前のフォルダがあります）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き込めません（ふつうのファイルではありません。名前付きパイプや装置など）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き込めません（システムが読むたびに内容を作る特別なファイルで、置き換えられません）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き込めません（保存先のフォルダが見つかりません）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き込めません（保存先がフォルダではありません）。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>権限がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読み取り専用のファイルシステムです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスクの空きが足りません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスクの使用量の上限（クォータ）を超えました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルの大きさの上限を超えました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルかフォルダが見つかりません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>途中にフォルダでないものがあります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルではなくフォルダです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>シンボリックリンクがたどりきれません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前が長すぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスクの読み書きでエラーが起きました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ほかのプログラムが使っています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>装置がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読む側が閉じました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き込み用に開かれていません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスクの空きなど、使える資源が足りません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読み込みに失敗しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き込みに失敗しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書いたファイルを元の名前に置き換えられませんでした</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原因はわかりません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1バイト</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルが大きすぎます（%1 まで）。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameFlow</name>
    <message>
        <source>ほかのZELMORAがランキングを保存し終わるのを待っています…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>グラフを開けません。
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バランス検証を開けません。
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameSelectWindow</name>
    <message>
        <source>選んでください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ＧＡＭＥ&#x3000;&#x3000;ＳＥＬＥＣＴ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スタート時の資金設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100000円～1000000円</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>固定ルール：プレイヤーは4人です（あなた＆ＣＯＰ3人）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前を決めるべし→</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名無し様</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>始めるよ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>金の王者 ランキング ＢＥＳＴ30
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1位%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このままではゲームの結果を記録できません。
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>txtﾌｧｲﾙ |*.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1\</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameState</name>
    <message>
        <source>\$為替</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ａ株</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ｂ株</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ｃ株</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ＣＯＰ－%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>ZELMORA ルール</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプファイルが見つかりません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプファイルを開けません。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HindsightWindow</name>
    <message>
        <source>優勝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&#x3000;%2（2位の%3に %4 の差）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>あなたの決算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>円のままなら</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（あなたの決算はこれより %2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 を %2ドル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 を %2株</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（残り %1 は円のまま）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> → %1（あなたの決算はこれより %2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0月に買って持ち続けたら</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0月に買えるものはありませんでした</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>いちばん良かった月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&#x3000;%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>いちばん悪かった月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>－</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>買 %1 ／ 売 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&#x3000;%2（%3）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>売り買いなし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>振り返り</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>みんなの資産の移り変わり</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コンピュータの性格と売り買い（1年の合計。くわしくはマウスを重ねて）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>性格</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>グラフ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>為替と株価（0月を100として）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>みんなの資産（現金と持ち株、その月の値段で）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&#x3000;%2（0月を100として %3）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
前の月から %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Market</name>
    <message>
        <source>%1：%2\ </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>先月の株価＆為替↓</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarketMenu</name>
    <message>
        <source>音楽を止める</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音楽を鳴らす</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>グラフを閉じる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>グラフ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>小</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarketWindow</name>
    <message>
        <source>今月の為替＆株価</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今月の為替＆株価
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1月 プレイ時間%2SEC
現在時間 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1月 %2マス プレイ時間%3SEC
現在時間 %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ほんとに止めていいのね？
ここまでの記録は破棄されてしまいますが･･･？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ranking</name>
    <message>
        <source>ランキングのファイル %1 があるべき場所にフォルダがあります。そのフォルダの名前を変えるか、ほかへ移してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ランキングのファイル %1 があるべき場所に、ふつうのファイルではないもの（名前付きパイプや装置など）があります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ランキングのファイル %1 は %2 へのリンクで、その先はシステムが読むたびに内容を作る特別なファイルです。置き換えのできるふつうのファイルではないので、リンクを消すか、名前を変えてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ランキングのファイル %1 は、システムが読むたびに内容を作る特別なファイルで、置き換えのできるふつうのファイルではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ランキングのファイル %1 が大きすぎます（1 MiB まで）。ランキングのファイルではないようです。名前を変えるか、ほかへ移してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>の時/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2の時/%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読めなかった元のファイルを %1 に残せません。
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ロックファイル %1 を書き込めません（途中までしか書けませんでした。%2）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ロックファイル %1 を作れません（%2）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ロックファイル %1 を読めません（%2）。ほかのZELMORAが保存しているところかどうかわからないため、保存をやめました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ほかに開いているZELMORAがランキングを保存しています。%1秒待ってもロック（%2）が外れないため、保存をやめました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ロックファイル %1 の場所に、ふつうのファイルではないものがあります。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RivalsWindow</name>
    <message>
        <source>ＣＯＰの動き</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1の性格
？？？？？？
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1の性格
%2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1の資産
%2\
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1の株
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settlement</name>
    <message>
        <source>%1\</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>優勝！！ 
%1
どうも、ご苦労さまでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タイム：%1sec</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettlementWindow</name>
    <message>
        <source>決算！！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ｔｈｅ&#x3000;Ｅｎｄ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ランキングを %1 に保存できませんでした。
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SimulationCommand</name>
    <message>
        <source>開始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バランス検証：%1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1年（ゲーム）、シード %2 から、開始資金 %3円、あなたは%4
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
【優勝の割合と年末の総資産（円）】
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>優勝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平均</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中央値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
【月ごとの値段（最安 中央値 最高、円）】
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最安</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>【月末に止まったマス（%1回のうち）】
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1マス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  一度も月末にならなかったマス：%1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>なし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
【表の警告（%1件）】
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  なし
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>検証中 [</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>／</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>標準出力に書けません（%1）。
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1年を%2秒で検証しました（毎秒%3年、%4スレッド）。
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バランス検証：イベントファイルを窓なしで何年も遊び、結果を表示して終わります。以下の7つはその設定です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>遊ぶ年（ゲーム）の数、1～%1（既定 10000）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最初のゲームのシード、0～18446744073709551615（既定 1）。ゲームgはシードS+gで遊ぶ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>あなたの遊び方：yen は取引しない（既定）、hold:J は0月に資産J（0～3）を買えるだけ買って持つ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使うスレッドの数、1～1024（既定 すべてのコア）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開始資金、1万円単位で10～100（既定 37）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結果を1つのJSONオブジェクトで書く</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1ゲームごとにJSONを1行書く（ゲームの順に、結果の前に）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>イベントファイルを指定してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」の値「%2」は使えません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使い方: zelmora </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>イベントファイル（*.txt、シフトJIS）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SimulationStatistics</name>
    <message>
        <source>あなた</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取引しない</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0月に%1を買えるだけ買って持つ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableCheck</name>
    <message>
        <source>イベント%1の%2の値「%3」</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>は大きすぎます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最初の値段（イベント0）の%1が「%2」です。最初の値段には0より大きい数が要ります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>は数ではありません（ゲームでは%1として読みます）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>は数ではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>：このマスで値段が%1になり、0より大きくありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>イベントファイル「%1」は使えません。
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitleWindow</name>
    <message>
        <source>タイトル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZELMORA！！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>始める</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ルールはＦ１</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内容エディタ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ゼルモラ工房 2026 監督Z</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TradeWindow</name>
    <message>
        <source>今月、あなたはどうしますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>あなたの資金：100000\／総：100000\
為替：0＄
Ａ株：0個 Ｂ株：0個 Ｃ株：0個 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ａ株の合計：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資金：100000\
金額：0\
合計：100000\</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>実行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>買い</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>売り</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ａ株は買わない</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>もういい</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1の資金：%2\／総：%3\
為替：%4＄
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：%2個 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1は
やめておく</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1の合計：（持ち株）%2／%3個</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>資金：%1\
金額：%2\
合計：%3\</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Trading</name>
    <message>
        <source>神経質</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>びくびくしがち</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ふつう</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>だいたん</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>おおざっぱ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
