<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Hueloom</name>
    <message>
        <source>検索項目の50番目以降は無効になります</source>
        <translation>Search words after the 50th are ignored.</translation>
    </message>
    <message>
        <source>該当するデータはありません</source>
        <translation>No matching entries.</translation>
    </message>
    <message>
        <source>検索を終了しました</source>
        <translation>The search has ended.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>色相が不正です</source>
        <translation>The hue is not valid.</translation>
    </message>
    <message>
        <source>明度または彩度が不正です</source>
        <translation>The Munsell value or chroma is not valid.</translation>
    </message>
    <message>
        <source>値が誤っています。確認してください。</source>
        <translation>The values are wrong. Please check them.</translation>
    </message>
    <message>
        <source>γ値が不正です。正の値を指定してください。</source>
        <translation>The gamma is not valid. Please enter a positive value.</translation>
    </message>
    <message>
        <source>引用符が閉じていません。</source>
        <translation>A quotation mark is not closed.</translation>
    </message>
    <message>
        <source>CGATS のファイルではありません。</source>
        <translation>This is not a CGATS file.</translation>
    </message>
    <message>
        <source>BEGIN_DATA_FORMAT の前に BEGIN_DATA があります。</source>
        <translation>BEGIN_DATA comes before BEGIN_DATA_FORMAT.</translation>
    </message>
    <message>
        <source>BEGIN_DATA がありません。</source>
        <translation>BEGIN_DATA is missing.</translation>
    </message>
    <message>
        <source>BEGIN_DATA_FORMAT がありません。</source>
        <translation>BEGIN_DATA_FORMAT is missing.</translation>
    </message>
    <message>
        <source>END_DATA_FORMAT がありません。</source>
        <translation>END_DATA_FORMAT is missing.</translation>
    </message>
    <message>
        <source>END_DATA がありません。</source>
        <translation>END_DATA is missing.</translation>
    </message>
    <message>
        <source>このファイルを測定データとして読み込めません。</source>
        <translation>This file cannot be read as measurement data.</translation>
    </message>
    <message>
        <source>このファイルの測定データは分光データだけです。XYZ、L*a*b* または RGB の値を含むファイルを選んでください。</source>
        <translation>This file holds spectral data only. Please choose a file with XYZ, L*a*b* or RGB values.</translation>
    </message>
    <message>
        <source>このファイルには XYZ、L*a*b*、RGB のいずれの値もありません。</source>
        <translation>This file has no XYZ, L*a*b* or RGB values.</translation>
    </message>
    <message>
        <source>インストールされているエクセルのバージョンが不適です。</source>
        <translation>The installed version of Excel is not suitable.</translation>
    </message>
    <message>
        <source>または書き出しが中止されました。</source>
        <translation>Or the export was canceled.</translation>
    </message>
    <message>
        <source>書き出しは失敗しました。</source>
        <translation>The export failed.</translation>
    </message>
    <message>
        <source>エクセルデータに書き出します。</source>
        <translation>The data will be exported to Excel.</translation>
    </message>
    <message>
        <source>値の指定が不適です</source>
        <translation>The numbers given are not valid.</translation>
    </message>
    <message>
        <source>書き出しを完了しました。</source>
        <translation>The export is complete.</translation>
    </message>
    <message>
        <source>このファイルにはデータがないか、不適なデータ構造です。または、取り込み列の指定が誤っています。</source>
        <translation>This file has no data or an unsuitable data layout, or the import column is wrong.</translation>
    </message>
    <message>
        <source>データ行No.</source>
        <translation>Data row No.</translation>
    </message>
    <message>
        <source>のデータ読み込みに失敗しました。データを確認してください。</source>
        <translation> could not be read. Please check the data.</translation>
    </message>
    <message>
        <source>列の値が不正です。</source>
        <translation>The column is not valid.</translation>
    </message>
    <message>
        <source>行列の値が不正です。</source>
        <translation>The rows or the column are not valid.</translation>
    </message>
    <message>
        <source>このファイルを読み込めません。</source>
        <translation>This file cannot be read.</translation>
    </message>
    <message>
        <source>スウォッチ: </source>
        <translation>Swatch: </translation>
    </message>
    <message>
        <source>データの数が処理能力を超えてしまいます。その操作はできません。</source>
        <translation>The number of entries would exceed the capacity. This operation is not possible.</translation>
    </message>
    <message>
        <source>データがありません。またはファイル形式が違います。</source>
        <translation>There is no data, or the file format is wrong.</translation>
    </message>
    <message>
        <source>そのファイルはタイプが違います</source>
        <translation>That file is of the wrong type.</translation>
    </message>
    <message>
        <source>最大処理数を越えてしまいます。その操作はできません。</source>
        <translation>The maximum number of entries would be exceeded. This operation is not possible.</translation>
    </message>
    <message>
        <source>図を保存</source>
        <translation>Save Diagram</translation>
    </message>
    <message>
        <source>比べるデータがありません。</source>
        <translation>There are no entries to compare.</translation>
    </message>
    <message>
        <source>図を保存できませんでした。</source>
        <translation>The diagram could not be saved.</translation>
    </message>
    <message>
        <source>ファイル内容</source>
        <translation>The file </translation>
    </message>
    <message>
        <source>は変更されています。
&#xd;変更を保存しますか?</source>
        <translation> has been changed.
&#xd;Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Hueloom　</source>
        <translation>Hueloom </translation>
    </message>
    <message>
        <source>データはロックされています。解除してから操作してください。</source>
        <translation>The data is locked. Please release the lock first.</translation>
    </message>
    <message>
        <source>データはロックされています。</source>
        <translation>The data is locked.</translation>
    </message>
    <message>
        <source>データがありません</source>
        <translation>There is no data.</translation>
    </message>
    <message>
        <source>現在編集中のデータがあります。続行するとそのデータは失われます。構わず続行しますか。</source>
        <translation>There is data being edited. If you continue, it will be lost. Continue anyway?</translation>
    </message>
    <message>
        <source>現在編集中のデータがあります。開くとそのデータは失われます。構わず開きますか。</source>
        <translation>There is data being edited. If you open a file, it will be lost. Open anyway?</translation>
    </message>
    <message>
        <source>最大処理数</source>
        <translation>The limit of</translation>
    </message>
    <message>
        <source>を越えています。&#xd;
</source>
        <translation> entries is exceeded.&#xd;
</translation>
    </message>
    <message>
        <source>以降のデータは無視されました。</source>
        <translation> entries were read; the rest were ignored.</translation>
    </message>
    <message>
        <source>このファイルは見つかりません。最近使ったファイルの一覧から外します。</source>
        <translation>This file cannot be found. It will be removed from the list of recent files.</translation>
    </message>
    <message>
        <source>ファイルを保存できませんでした。</source>
        <translation>The file could not be saved.</translation>
    </message>
    <message>
        <source>設定ファイルを保存できませんでした。</source>
        <translation>The settings file could not be saved.</translation>
    </message>
    <message>
        <source>表色系の選択が誤っているか、値が許容範囲を超えています</source>
        <translation>The color system is wrong or the values are out of range.</translation>
    </message>
    <message>
        <source>データが入力されていません</source>
        <translation>No data has been entered.</translation>
    </message>
    <message>
        <source>表示されているデータを現在の位置に挿入します。&#xd;
よろしいですか</source>
        <translation>The entry shown will be inserted at the current position.&#xd;
Is that OK?</translation>
    </message>
    <message>
        <source>表示されているデータを現在のデータに置き換えます。&#xd;
よろしいですか</source>
        <translation>The current entry will be replaced by the entry shown.&#xd;
Is that OK?</translation>
    </message>
    <message>
        <source>表示されているデータを削除します。&#xd;
よろしいですか</source>
        <translation>The entry shown will be deleted.&#xd;
Is that OK?</translation>
    </message>
    <message>
        <source>色の表示を行ってください</source>
        <translation>Please display the color first.</translation>
    </message>
    <message>
        <source>データ数の範囲を越えています。</source>
        <translation>The number is outside the range of entries.</translation>
    </message>
    <message>
        <source>コメントが長すぎます。&#xd;
79字以内にしてください。</source>
        <translation>The comment is too long.&#xd;
Please use at most 79 characters.</translation>
    </message>
    <message>
        <source>インターネット・ブラウザが開けません。</source>
        <translation>The web browser cannot be opened.</translation>
    </message>
    <message>
        <source>お手数ですが、手動で「Hueloom」フォルダ内の</source>
        <translation>Please open this file in the "Hueloom" folder yourself: </translation>
    </message>
    <message>
        <source>を開いてください。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>ヘルプファイルを開けるようにするには、「メニュー-フォルダオプション」から、「ヘルプファイルの起動パス」を正しく設定してください。</source>
        <translation> To have the help open, set "Help browser path" correctly in "File → Folder Options".</translation>
    </message>
    <message>
        <source>無効なアプリケーションです。</source>
        <translation>This is not a valid application.</translation>
    </message>
    <message>
        <source>インターネット・ブラウザではない可能性があります。続行しますか？</source>
        <translation>This may not be a web browser. Continue?</translation>
    </message>
    <message>
        <source>無効なヘルプファイルです。</source>
        <translation>This is not a valid help file.</translation>
    </message>
    <message>
        <source>エクスプローラーが開けません。</source>
        <translation>The browser cannot be started.</translation>
    </message>
    <message>
        <source>データ取り込み</source>
        <translation>Importing Data</translation>
    </message>
    <message>
        <source>エクセルシートのデータ件数を調査しています。　</source>
        <translation>Counting the entries on the Excel sheet.  </translation>
    </message>
    <message>
        <source>エクセルシートのデータ件数を調査しています。</source>
        <translation>Counting the entries on the Excel sheet.</translation>
    </message>
    <message>
        <source>エクセルシートのデータを取り込んでいます。&#xd;
しばらくお待ちください。</source>
        <translation>Importing the entries of the Excel sheet.&#xd;
Please wait.</translation>
    </message>
    <message>
        <source>オプション　出力項目</source>
        <translation>Options - Output Items</translation>
    </message>
    <message>
        <source>全てのデータを出力する</source>
        <translation>Export all items</translation>
    </message>
    <message>
        <source>出力データを選択する</source>
        <translation>Choose the items to export</translation>
    </message>
    <message>
        <source>出力データの種類</source>
        <translation>Items to export</translation>
    </message>
    <message>
        <source>データNo.</source>
        <translation>Entry No.</translation>
    </message>
    <message>
        <source>項目</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>カラー(bmp)</source>
        <translation>Color (bmp)</translation>
    </message>
    <message>
        <source>測色データのタイプ</source>
        <translation>Color system</translation>
    </message>
    <message>
        <source>測色値</source>
        <translation>Measured values</translation>
    </message>
    <message>
        <source>ＲＧＢ16進法数値</source>
        <translation>RGB hexadecimal</translation>
    </message>
    <message>
        <source>RGB10進法数値</source>
        <translation>RGB decimal</translation>
    </message>
    <message>
        <source>色差</source>
        <translation>Color Difference</translation>
    </message>
    <message>
        <source>基準</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>比較</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>閉じる(&amp;X)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source> の値からは色を求められません。</source>
        <translation>: no color can be computed from these values.</translation>
    </message>
    <message>
        <source>フォルダオプション</source>
        <translation>Folder Options</translation>
    </message>
    <message>
        <source>データの既定フォルダ</source>
        <translation>Default data folder</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>ヘルプファイルの起動パス</source>
        <translation>Help browser path</translation>
    </message>
    <message>
        <source>ヘルプファイルの場所</source>
        <translation>Help file location</translation>
    </message>
    <message>
        <source>パレット</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>検索結果</source>
        <translation>Search Results</translation>
    </message>
    <message>
        <source>色をコピー(&amp;C)</source>
        <translation>&amp;Copy Color</translation>
    </message>
    <message>
        <source>値をコピー(&amp;T)</source>
        <translation>Copy &amp;Text</translation>
    </message>
    <message>
        <source>RGB（10）を表示</source>
        <translation>Show RGB (10)</translation>
    </message>
    <message>
        <source>RGB（16）を表示</source>
        <translation>Show RGB (16)</translation>
    </message>
    <message>
        <source>項目を表示</source>
        <translation>Show Item</translation>
    </message>
    <message>
        <source>色度図</source>
        <translation>Chromaticity Diagram</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>図を保存(&amp;S)…</source>
        <translation>&amp;Save Diagram…</translation>
    </message>
    <message>
        <source>表示を元に戻す(&amp;R)</source>
        <translation>&amp;Reset View</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>xy 色度図</source>
        <translation>xy Chromaticity Diagram</translation>
    </message>
    <message>
        <source>L* で絞り込む(&amp;L)</source>
        <translation>Filter by &amp;L*</translation>
    </message>
    <message>
        <source>L* 100 〜 100</source>
        <translation>L* 100 to 100</translation>
    </message>
    <message>
        <source>a*b* 平面</source>
        <translation>a*b* Plane</translation>
    </message>
    <message>
        <source>%1 件中 %2 件を表示</source>
        <translation>Showing %2 of %1</translation>
    </message>
    <message>
        <source>L* %1 〜 %2</source>
        <translation>L* %1 to %2</translation>
    </message>
    <message>
        <source>値を保存　(&amp;S)</source>
        <translation>&amp;Store</translation>
    </message>
    <message>
        <source>追　加　　(&amp;A)</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>データ件数</source>
        <translation>Entries</translation>
    </message>
    <message>
        <source>色の表示 (&amp;D)</source>
        <translation>&amp;Display</translation>
    </message>
    <message>
        <source>値</source>
        <translation>Val</translation>
    </message>
    <message>
        <source>新規作成(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>追加(&amp;T)</source>
        <translation>Add Da&amp;ta</translation>
    </message>
    <message>
        <source>上書き保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)</source>
        <translation>Save &amp;As</translation>
    </message>
    <message>
        <source>Excel データの取り込み(&amp;G)</source>
        <translation>Import E&amp;xcel Data</translation>
    </message>
    <message>
        <source>Excel データの書き出し(&amp;W)</source>
        <translation>Expo&amp;rt Excel Data</translation>
    </message>
    <message>
        <source>印刷オプション(&amp;D)</source>
        <translation>Printin&amp;g Options</translation>
    </message>
    <message>
        <source>印刷(&amp;P)</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>フォルダオプション(&amp;F)</source>
        <translation>&amp;Folder Options</translation>
    </message>
    <message>
        <source>終了(&amp;Q)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>挿入(&amp;I)</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>訂正(&amp;H)</source>
        <translation>C&amp;hange</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>データのロック(&amp;L)</source>
        <translation>&amp;Lock Data</translation>
    </message>
    <message>
        <source>ロックの解除(&amp;R)</source>
        <translation>&amp;Release Lock</translation>
    </message>
    <message>
        <source>パレットの表示(&amp;P)</source>
        <translation>Show &amp;Palette</translation>
    </message>
    <message>
        <source>オプション(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>検索(&amp;R)</source>
        <translation>Sea&amp;rch</translation>
    </message>
    <message>
        <source>項目から検索(&amp;T)</source>
        <translation>Search by I&amp;tem</translation>
    </message>
    <message>
        <source>色彩(&amp;K)</source>
        <translation>C&amp;olor</translation>
    </message>
    <message>
        <source>色差(&amp;D)…</source>
        <translation>Color &amp;Difference…</translation>
    </message>
    <message>
        <source>色度図(&amp;C)</source>
        <translation>&amp;Chromaticity Diagram</translation>
    </message>
    <message>
        <source>情報(&amp;I)</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)</source>
        <translation>&amp;Version Information</translation>
    </message>
    <message>
        <source>検索結果をExcelに書き出し(&amp;W)</source>
        <translation>Expo&amp;rt Search Results to Excel</translation>
    </message>
    <message>
        <source>Excelデータの書き出し(&amp;W)</source>
        <translation>Expo&amp;rt Excel Data</translation>
    </message>
    <message>
        <source>項目から検索</source>
        <translation>Search by Item</translation>
    </message>
    <message>
        <source>検索したい文字をスペースで区切って入力してください。</source>
        <translation>Enter the words to search for, separated by spaces.</translation>
    </message>
    <message>
        <source>検索条件</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>検索開始</source>
        <translation>Start Search</translation>
    </message>
    <message>
        <source>次を検索</source>
        <translation>Find Next</translation>
    </message>
    <message>
        <source>すべて検索</source>
        <translation>Find All</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>検索文字列</source>
        <translation>Search text</translation>
    </message>
    <message>
        <source>該当する件数</source>
        <translation>Matches</translation>
    </message>
    <message>
        <source>全て検索</source>
        <translation>Find All</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>Version Information</translation>
    </message>
    <message>
        <source>列入力</source>
        <translation>Enter Column</translation>
    </message>
    <message>
        <source>ＯＫ</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>書き出し</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>何列目から書き出しますか</source>
        <translation>First column to export</translation>
    </message>
    <message>
        <source>書き出すデータ番号範囲</source>
        <translation>Entry numbers to export</translation>
    </message>
    <message>
        <source>番から</source>
        <translation>to</translation>
    </message>
    <message>
        <source>番まで</source>
        <translation>(inclusive)</translation>
    </message>
    <message>
        <source>取り込み</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>取り込み開始列</source>
        <translation>First column to import</translation>
    </message>
    <message>
        <source>取り込み行範囲</source>
        <translation>Rows to import</translation>
    </message>
    <message>
        <source>行から</source>
        <translation>to</translation>
    </message>
    <message>
        <source>行まで</source>
        <translation>(inclusive)</translation>
    </message>
    <message>
        <source>取り込み列指定</source>
        <translation>Import Column</translation>
    </message>
    <message>
        <source>｢Hueloom｣オプション</source>
        <translation>Hueloom Options</translation>
    </message>
    <message>
        <source>表示色の設定</source>
        <translation>Display color settings</translation>
    </message>
    <message>
        <source>色相補正</source>
        <translation>Hue correction</translation>
    </message>
    <message>
        <source>（Munsell, L*a*b*）</source>
        <translation>(Munsell, L*a*b*)</translation>
    </message>
    <message>
        <source>コントラスト補正</source>
        <translation>Contrast correction</translation>
    </message>
    <message>
        <source>明るさ補正</source>
        <translation>Brightness correction</translation>
    </message>
    <message>
        <source>全体の環境</source>
        <translation>General</translation>
    </message>
    <message>
        <source>全色に同一の補正値を反映する</source>
        <translation>Apply the same corrections to all colors</translation>
    </message>
    <message>
        <source>各色個別に補正値を反映する</source>
        <translation>Apply each color's own corrections</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Background color</translation>
    </message>
    <message>
        <source>ディスプレイγ値</source>
        <translation>Display gamma</translation>
    </message>
    <message>
        <source>色の大きさ</source>
        <translation>Color size</translation>
    </message>
    <message>
        <source>縦</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>横</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>エクセル出力項目の選択</source>
        <translation>Choose Excel Output Items</translation>
    </message>
    <message>
        <source>-99から99までが有効です。</source>
        <translation>Values from -99 to 99 are valid.</translation>
    </message>
    <message>
        <source>-50から50までが有効です。</source>
        <translation>Values from -50 to 50 are valid.</translation>
    </message>
    <message>
        <source>値は-10以上10以下までが有効です</source>
        <translation>Values from -10 to 10 are valid.</translation>
    </message>
    <message>
        <source>有効範囲エラー</source>
        <translation>Range Error</translation>
    </message>
    <message>
        <source>が選択されました。よろしいですか？</source>
        <translation> has been selected. Is that OK?</translation>
    </message>
    <message>
        <source>現在メモリにあるデータがロックされています。解除してから操作してください。</source>
        <translation>The data in memory is locked. Please release the lock first.</translation>
    </message>
    <message>
        <source>現在編集中のデータがあります。Excelを開くとそのデータは失われます。構わず開きますか。</source>
        <translation>There is data being edited. If you open an Excel file, it will be lost. Open anyway?</translation>
    </message>
    <message>
        <source>色域外</source>
        <translation>Out of gamut</translation>
    </message>
    <message>
        <source>%1 が 0 を %2 下回り</source>
        <translation>%1 is %2 below 0</translation>
    </message>
    <message>
        <source>%1 が 1 を %2 上回り</source>
        <translation>%1 is %2 above 1</translation>
    </message>
    <message>
        <source>%1ます</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1行目: </source>
        <translation>Line %1: </translation>
    </message>
    <message>
        <source>データを取り込んでいます。&#xd;
しばらくお待ちください。</source>
        <translation>Importing data.&#xd;
Please wait.</translation>
    </message>
    <message>
        <source>測定データの取り込み(&amp;M)…</source>
        <translation>Import &amp;Measurements…</translation>
    </message>
    <message>
        <source>測定データの書き出し(&amp;E)…</source>
        <translation>&amp;Export Measurements…</translation>
    </message>
    <message>
        <source>パレットの取り込み(&amp;I)…</source>
        <translation>&amp;Import Palette…</translation>
    </message>
    <message>
        <source>パレットの書き出し(&amp;L)…</source>
        <translation>Export Pa&amp;lette…</translation>
    </message>
    <message>
        <source>最大処理数 %1を越えています。</source>
        <translation>The maximum of %1 entries is exceeded.</translation>
    </message>
    <message>
        <source> %1以降のデータは無視されました。</source>
        <translation>The entries after entry %1 were ignored.</translation>
    </message>
    <message>
        <source>データ行No. %1のデータ読み込みに失敗しました。データを確認してください。</source>
        <translation>Reading data row No. %1 failed. Please check the data.</translation>
    </message>
    <message>
        <source>色のモデルがありません。</source>
        <translation>Its color model is missing.</translation>
    </message>
    <message>
        <source>色のモデル「%1」は読めません。</source>
        <translation>Its color model "%1" is not known.</translation>
    </message>
    <message>
        <source>CMYK の色は読めません。パレットを RGB（または LAB）の色で保存してください。</source>
        <translation>CMYK colors are not read. Save the palette with RGB (or LAB) colors.</translation>
    </message>
    <message>
        <source>色の値がブロックの終わりを越えています。</source>
        <translation>Its color values run past the end of its block.</translation>
    </message>
    <message>
        <source>色の値が数ではありません。</source>
        <translation>A color value is not a number.</translation>
    </message>
    <message>
        <source>パレットの種類（.ase、.gpl、.css）ではありません。</source>
        <translation>Not a palette kind (.ase, .gpl or .css).</translation>
    </message>
    <message>
        <source>Adobe Swatch Exchange のファイルではありません（先頭に「ASEF」がありません）。</source>
        <translation>Not an Adobe Swatch Exchange file (no "ASEF" at its start).</translation>
    </message>
    <message>
        <source>ファイルがヘッダーの途中で終わっています。</source>
        <translation>The file ends inside its header.</translation>
    </message>
    <message>
        <source>形式のバージョン %1.%2 は読めません（読めるのは 1.x です）。</source>
        <translation>Version %1.%2 of the format is not read (only 1.x).</translation>
    </message>
    <message>
        <source>ブロック数 %1 は、%2 バイトのファイルに収まりません。</source>
        <translation>It claims %1 blocks, more than its %2 bytes can hold.</translation>
    </message>
    <message>
        <source>ファイルがブロック %1（全 %2、%3 バイト目）の途中で終わっています。</source>
        <translation>The file ends inside block %1 of %2 (byte %3).</translation>
    </message>
    <message>
        <source>ブロック %1（%2 バイト目）の長さ %3 バイトがファイルの終わりを越えています。</source>
        <translation>Block %1 (byte %2) is %3 bytes long, past the end of the file.</translation>
    </message>
    <message>
        <source>グループのブロック %1（%2 バイト目）の名前がブロックの終わりを越えています。</source>
        <translation>The name of group block %1 (byte %2) runs past the end of its block.</translation>
    </message>
    <message>
        <source>スウォッチ %1（ブロック %2、%3 バイト目）の名前がブロックの終わりを越えています。</source>
        <translation>The name of swatch %1 (block %2, byte %3) runs past the end of its block.</translation>
    </message>
    <message>
        <source>スウォッチ %1「%2」（ブロック %3）: %4</source>
        <translation>Swatch %1 "%2" (block %3): %4</translation>
    </message>
    <message>
        <source>GIMP のパレットではありません（先頭に「GIMP Palette」の行がありません）。</source>
        <translation>Not a GIMP palette (no "GIMP Palette" line at its start).</translation>
    </message>
    <message>
        <source>ファイルが %1 MiB を超えています（%2 色のパレットはそれより小さくなります）。</source>
        <translation>The file is larger than %1 MiB, more than a palette of %2 colors needs.</translation>
    </message>
    <message>
        <source>スウォッチのパレット（.ase、.gpl）ではありません。</source>
        <translation>Not a swatch palette (.ase or .gpl).</translation>
    </message>
    <message>
        <source>データ形式が長すぎます（%1 バイトまで）。</source>
        <translation>The data format is too long (%1 bytes at most).</translation>
    </message>
    <message>
        <source>値が長すぎます（%1 バイトまで）。</source>
        <translation>The value is too long (%1 bytes at most).</translation>
    </message>
    <message>
        <source>行が長すぎます（%1 バイトまで）。</source>
        <translation>The line is too long (%1 bytes at most).</translation>
    </message>
    <message>
        <source>最初の表が %1 MiB を超えています。</source>
        <translation>The first table is larger than %1 MiB.</translation>
    </message>
    <message>
        <source>表示の色域</source>
        <translation>Display gamut</translation>
    </message>
    <message>
        <source>お手数ですが、手動でブラウザから</source>
        <translation>Please open this address in a browser yourself: </translation>
    </message>
    <message>
        <source>書き出したファイルを開けません。</source>
        <translation>The exported file cannot be opened.</translation>
    </message>
    <message>
        <source>お手数ですが、手動で</source>
        <translation>Please open this file yourself: </translation>
    </message>
</context>
</TS>
