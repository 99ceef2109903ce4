<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Hueloom</name>
    <message>
        <source>検索項目の50番目以降は無効になります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>該当するデータはありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>検索を終了しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> が 0 を </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> が 1 を </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 下回り</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 上回り</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色相が不正です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>明度または彩度が不正です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>値が誤っています。確認してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>γ値が不正です。正の値を指定してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行目: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>引用符が閉じていません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CGATS のファイルではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BEGIN_DATA_FORMAT の前に BEGIN_DATA があります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BEGIN_DATA がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BEGIN_DATA_FORMAT がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>END_DATA_FORMAT がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>END_DATA がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このファイルを測定データとして読み込めません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このファイルの測定データは分光データだけです。XYZ、L*a*b* または RGB の値を含むファイルを選んでください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このファイルには XYZ、L*a*b*、RGB のいずれの値もありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>インストールされているエクセルのバージョンが不適です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>または書き出しが中止されました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き出しは失敗しました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エクセルデータに書き出します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>値の指定が不適です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き出しを完了しました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このファイルにはデータがないか、不適なデータ構造です。または、取り込み列の指定が誤っています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データ行No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>のデータ読み込みに失敗しました。データを確認してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>列の値が不正です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行列の値が不正です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このファイルを読み込めません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スウォッチ: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データの数が処理能力を超えてしまいます。その操作はできません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データがありません。またはファイル形式が違います。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>そのファイルはタイプが違います</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大処理数を越えてしまいます。その操作はできません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新規(%1).hl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>図を保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>比べるデータがありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>図を保存できませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>は変更されています。
&#xd;変更を保存しますか?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hueloom　</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データはロックされています。解除してから操作してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データはロックされています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データがありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>現在編集中のデータがあります。続行するとそのデータは失われます。構わず続行しますか。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>現在編集中のデータがあります。開くとそのデータは失われます。構わず開きますか。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大処理数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>を越えています。&#xd;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>以降のデータは無視されました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このファイルは見つかりません。最近使ったファイルの一覧から外します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルを保存できませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定ファイルを保存できませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表色系の選択が誤っているか、値が許容範囲を超えています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データが入力されていません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示されているデータを現在の位置に挿入します。&#xd;
よろしいですか</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示されているデータを現在のデータに置き換えます。&#xd;
よろしいですか</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示されているデータを削除します。&#xd;
よろしいですか</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色の表示を行ってください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データ数の範囲を越えています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コメントが長すぎます。&#xd;
79字以内にしてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>インターネット・ブラウザが開けません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>お手数ですが、手動で「Hueloom」フォルダ内の</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>を開いてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプファイルを開けるようにするには、「メニュー-フォルダオプション」から、「ヘルプファイルの起動パス」を正しく設定してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>無効なアプリケーションです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>インターネット・ブラウザではない可能性があります。続行しますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>無効なヘルプファイルです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エクスプローラーが開けません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データ取り込み</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エクセルシートのデータ件数を調査しています。　</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エクセルシートのデータ件数を調査しています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エクセルシートのデータを取り込んでいます。&#xd;
しばらくお待ちください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>オプション　出力項目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全てのデータを出力する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出力データを選択する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出力データの種類</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データNo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>項目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>カラー(bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>測色データのタイプ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>測色値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ＲＧＢ16進法数値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB10進法数値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基準</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>比較</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる(&amp;X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> の値からは色を求められません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォルダオプション</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データの既定フォルダ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参照</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプファイルの起動パス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプファイルの場所</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パレット</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>検索結果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色をコピー(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>値をコピー(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB（10）を表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB（16）を表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>項目を表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色度図</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>図を保存(&amp;S)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示を元に戻す(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xy 色度図</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L* で絞り込む(&amp;L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L* 100 〜 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a*b* 平面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 件中 %2 件を表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L* %1 〜 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>値を保存　(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>追　加　　(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データ件数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色の表示 (&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新規作成(&amp;N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>追加(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上書き保存(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel データの取り込み(&amp;G)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel データの書き出し(&amp;W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>印刷オプション(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>印刷(&amp;P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォルダオプション(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終了(&amp;Q)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>挿入(&amp;I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>訂正(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データのロック(&amp;L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ロックの解除(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パレットの表示(&amp;P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>オプション(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>検索(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>項目から検索(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色彩(&amp;K)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色差(&amp;D)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色度図(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>情報(&amp;I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>検索結果をExcelに書き出し(&amp;W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excelデータの書き出し(&amp;W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>項目から検索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>検索したい文字をスペースで区切って入力してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>検索条件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>検索開始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次を検索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>すべて検索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>検索文字列</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>該当する件数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全て検索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>列入力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き出し</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>何列目から書き出しますか</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き出すデータ番号範囲</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>番から</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>番まで</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取り込み</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取り込み開始列</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取り込み行範囲</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行から</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行まで</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取り込み列指定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>｢Hueloom｣オプション</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示色の設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色相補正</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（Munsell, L*a*b*）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コントラスト補正</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>明るさ補正</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全体の環境</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全色に同一の補正値を反映する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>各色個別に補正値を反映する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>背景色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスプレイγ値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色の大きさ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>縦</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エクセル出力項目の選択</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-99から99までが有効です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-50から50までが有効です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>値は-10以上10以下までが有効です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有効範囲エラー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>が選択されました。よろしいですか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>現在メモリにあるデータがロックされています。解除してから操作してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>現在編集中のデータがあります。Excelを開くとそのデータは失われます。構わず開きますか。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色域外</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
