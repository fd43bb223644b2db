<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutWnd</name>
    <message>
        <source>Graduation cap</source>
        <extracomment>The About window&apos;s picture of a mortarboard, as a screen reader names it.</extracomment>
        <translation>学位帽</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>关于 %1</translation>
    </message>
</context>
<context>
    <name>AnswerKey</name>
    <message>
        <source>%1: the key names &apos;%2&apos; twice, on lines %3 and %4.</source>
        <extracomment>%1 is the key file, %2 an item&apos;s name, %3 and %4 the lines that name it</extracomment>
        <translation>%1：答案键两次列出“%2”，在第 %3 行和第 %4 行。</translation>
    </message>
    <message>
        <source>The key names &apos;%1&apos; twice.</source>
        <extracomment>%1 an item&apos;s name in a typed answer key</extracomment>
        <translation>答案键两次列出“%1”。</translation>
    </message>
    <message>
        <source>%1: there is no such key file.</source>
        <translation>%1：没有这个答案键文件。</translation>
    </message>
    <message>
        <source>%1 is not a key file but a folder, a pipe or a device.</source>
        <translation>%1 不是答案键文件，而是文件夹、管道或设备。</translation>
    </message>
    <message>
        <source>%1 is too large for a key of answers.</source>
        <translation>%1 太大，不像答案键。</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1, line %2: the answer has no item&apos;s name before it.</source>
        <extracomment>%1 is the key file, %2 its line</extracomment>
        <translation>%1，第 %2 行：答案前没有题目名称。</translation>
    </message>
    <message>
        <source>%1, line %2: the item &apos;%3&apos; has no answer after it.</source>
        <extracomment>%1 is the key file, %2 its line, %3 an item&apos;s name</extracomment>
        <translation>%1，第 %2 行：题目“%3”后没有答案。</translation>
    </message>
    <message>
        <source>%1, line %2: this is no key of answers as text (CSV or tab-separated).</source>
        <translation>%1，第 %2 行：这不是文本形式的答案键（CSV 或制表符分隔）。</translation>
    </message>
    <message>
        <source>%1: the key holds no answers (a row each: the item&apos;s name, its right answer).</source>
        <translation>%1：答案键中没有答案（每行一个：题目名称及其正确答案）。</translation>
    </message>
    <message>
        <source>A quote in the key is not closed.</source>
        <translation>答案键中的引号未闭合。</translation>
    </message>
    <message>
        <source>The key holds no answers: type them in the items&apos; order, such as B, D, A.</source>
        <translation>答案键中没有答案：请按题目顺序输入，如 B, D, A。</translation>
    </message>
    <message>
        <source>Give every answer with its item (q1=B, q2=D) or none (B, D).</source>
        <translation>要么每个答案都带题目（q1=B, q2=D），要么都不带（B, D）。</translation>
    </message>
    <message>
        <source>Answer %1 of the key has no item&apos;s name before its &apos;=&apos;.</source>
        <extracomment>%1 counts the answers of a typed key from 1</extracomment>
        <translation>答案键的第 %1 个答案在“=”前没有题目名称。</translation>
    </message>
    <message>
        <source>Answer %1 of the key is blank.</source>
        <extracomment>%1 counts the answers of a typed key from 1</extracomment>
        <translation>答案键的第 %1 个答案为空。</translation>
    </message>
</context>
<context>
    <name>CalcTexts</name>
    <message>
        <source>Proportional change must range from .01 to 100.</source>
        <translation>变化比例必须在 .01 到 100 之间。</translation>
    </message>
    <message>
        <source>Current reliability must range from .01 to .99.</source>
        <translation>原测验的信度必须在 .01 到 .99 之间。</translation>
    </message>
    <message>
        <source>Modified test reliability must range from .01 to .99.</source>
        <translation>修改后测验的信度必须在 .01 到 .99 之间。</translation>
    </message>
    <message>
        <source>Enter reliability of original test and proportion change to get reliability of modified test. Alternatively, enter reliability of original and modified tests to get proportion change needed.</source>
        <translation>输入原测验的信度和变化比例，可求得修改后测验的信度；或者输入原测验和修改后测验的信度，可求得所需的变化比例。</translation>
    </message>
    <message>
        <source>Number of items must range from 1 to %1.</source>
        <extracomment>%1 is the most items a test may have, 100000.</extracomment>
        <translation>题目数必须在 1 到 %1 之间。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>多余的参数“%1”</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [FILE]</source>
        <extracomment>%1 is the program&apos;s name as it was started; FILE as in the options below.</extracomment>
        <translation>用法：%1 [选项] [FILE]</translation>
    </message>
    <message>
        <source>Estimates the reliability of a lengthened or shortened test, or the change in
length a wanted reliability needs, with the Spearman-Brown formula. With -r and
-k or -t it prints the answer; without them it opens the calculator window, and
the item scores in FILE in the data window.</source>
        <extracomment>The help&apos;s opening paragraph: lines of at most 80 characters.</extracomment>
        <translation>用斯皮尔曼-布朗公式估计测验加长或缩短后的信度，或估计达到所需信度
要求的测验长度变化。给出 -r 和 -k 或 -t 时输出结果；不给出时打开
计算器窗口，并在数据窗口中打开 FILE 中的题目得分。</translation>
    </message>
    <message>
        <source>Numbers take a point or a comma: .40, 0.40 and 0,40 are the same.</source>
        <translation>数字可用小数点或逗号：.40、0.40 和 0,40 相同。</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>  -r, --reliability R  The reliability of the test as it is.
                         quendle -r .40 -k 2          prints .5714</source>
        <extracomment>Keep the option, the example and the columns; translate the words.</extracomment>
        <translation>  -r, --reliability R  测验现有的信度。
                         quendle -r .40 -k 2          输出 .5714</translation>
    </message>
    <message>
        <source>  -k, --length K       The change in length: 2 doubles the test, .5 or 1/2
                       halves it. From 20 items to 60:
                         quendle -r .40 -k 60/20      prints .6667</source>
        <extracomment>Keep the option, the example and the columns; translate the words.</extracomment>
        <translation>  -k, --length K       长度的变化：2 表示测验加倍，.5 或 1/2 表示减半。
                       从 20 个题目增至 60 个：
                         quendle -r .40 -k 60/20      输出 .6667</translation>
    </message>
    <message>
        <source>  -t, --target R       The reliability wanted; prints the change it needs.
                         quendle -r .34 -t .51        prints 2.02</source>
        <extracomment>Keep the option, the example and the columns; translate the words.</extracomment>
        <translation>  -t, --target R       所需的信度；输出达到它所需的长度变化。
                         quendle -r .34 -t .51        输出 2.02</translation>
    </message>
    <message>
        <source>  -n, --items N        With -t: the items of the test now (1 to %1);
                       prints the fewest whole items that reach the target.
                         quendle -r .70 -t .90 -n 20  prints 78</source>
        <extracomment>Keep the option, the example and the columns; %1 is the most items the program takes.</extracomment>
        <translation>  -n, --items N        与 -t 同用：测验现有的题目数（1 到 %1）；
                       输出达到目标所需的最少题目数。
                         quendle -r .70 -t .90 -n 20  输出 78</translation>
    </message>
    <message>
        <source>    --items A,B,...    Only these items, in this order.</source>
        <extracomment>An option that goes with --data; keep the option and the columns.</extracomment>
        <translation>    --items A,B,...    只用这些题目，并按此顺序。</translation>
    </message>
    <message>
        <source>    --reverse A,...    These items scored in reverse.</source>
        <extracomment>An option that goes with --data; keep the option and the columns.</extracomment>
        <translation>    --reverse A,...    这些题目反向计分。</translation>
    </message>
    <message>
        <source>    --target R         Also the items needed to reach R, with their range.</source>
        <extracomment>An option that goes with --data; keep the option and the columns.</extracomment>
        <translation>    --target R         另外输出达到 R 所需的题目数及其范围。</translation>
    </message>
    <message>
        <source>    --json             All of it as one JSON object, numbers unrounded.</source>
        <extracomment>An option that goes with --data; keep the option and the columns.</extracomment>
        <translation>    --json             全部结果输出为一个 JSON 对象，数字不作舍入。</translation>
    </message>
    <message>
        <source>  -h, --help           Show this help and exit.</source>
        <extracomment>Keep the option and the columns.</extracomment>
        <translation>  -h, --help           显示本帮助并退出。</translation>
    </message>
    <message>
        <source>  -v, --version        Show the version and exit.</source>
        <extracomment>Keep the option and the columns.</extracomment>
        <translation>  -v, --version        显示版本信息并退出。</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform, -style and -geometry, are accepted too.</source>
        <translation>也接受 Qt 自身的选项，如 -platform、-style 和 -geometry。</translation>
    </message>
    <message>
        <source>--json goes with --data only</source>
        <translation>--json 只能与 --data 同用</translation>
    </message>
    <message>
        <source>%1: write error: %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>%1：写入错误：%2</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>%1 is the program&apos;s name as it was started.</extracomment>
        <translation>请尝试执行“%1 --help”来获取更多信息。</translation>
    </message>
    <message>
        <source>--items goes with --target only</source>
        <translation>--items 只能与 --target 同用</translation>
    </message>
    <message>
        <source>--items takes a whole number from 1 to %1, not &apos;%2&apos;</source>
        <extracomment>%1 is the most items the program takes, %2 the value given.</extracomment>
        <translation>--items 需要 1 到 %1 之间的整数，而不是“%2”</translation>
    </message>
    <message>
        <source>--reliability takes a number such as .40, not &apos;%1&apos;</source>
        <translation>--reliability 需要一个数，如 .40，而不是“%1”</translation>
    </message>
    <message>
        <source>--length takes a number or a fraction such as 2, .5 or 60/20, not &apos;%1&apos;</source>
        <translation>--length 需要一个数或分数，如 2、.5 或 60/20，而不是“%1”</translation>
    </message>
    <message>
        <source>--target takes a number such as .90, not &apos;%1&apos;</source>
        <translation>--target 需要一个数，如 .90，而不是“%1”</translation>
    </message>
    <message>
        <source>More than %1 items would be needed.</source>
        <extracomment>%1 is the most items the program takes.</extracomment>
        <translation>所需题目数将超过 %1 个。</translation>
    </message>
    <message>
        <source>--%1 does not go with --data</source>
        <extracomment>%1 is an option&apos;s name: reliability or length.</extracomment>
        <translation>--%1 不能与 --data 同用</translation>
    </message>
    <message>
        <source>--data takes the file of item scores</source>
        <translation>--data 需要题目得分文件</translation>
    </message>
    <message>
        <source>--%1 names &apos;%2&apos; twice</source>
        <extracomment>%1 is an option&apos;s name: items or reverse; %2 an item&apos;s name.</extracomment>
        <translation>--%1 两次列出了“%2”</translation>
    </message>
    <message>
        <source>--target takes a reliability above 0 and below 1 such as .90, not &apos;%1&apos;</source>
        <translation>--target 需要大于 0 且小于 1 的信度，如 .90，而不是“%1”</translation>
    </message>
    <message>
        <source>  --data FILE          Prints alpha with its interval, split halves and item
                       statistics of the item scores in FILE (CSV, TSV, .xlsx,
                       .ods, .xls, SPSS, Stata or SAS: a row for each person,
                       a column an item).</source>
        <extracomment>Keep the option, FILE, the file types and the columns; translate the words.</extracomment>
        <translation>  --data FILE          输出 FILE 中题目得分的α系数及其置信区间、分半信度
                       和题目统计量（CSV、TSV、.xlsx、.ods、.xls、
                       SPSS、Stata 或 SAS 文件：每人一行，
                       每个题目一列）。</translation>
    </message>
    <message>
        <source>                       A name may be a range, q1-q12 or &quot;q1 to q12&quot;, or
                       quoted as in CSV: &apos;&quot;Frage 1, Schule&quot;,q2&apos;.</source>
        <extracomment>Goes with --items and --reverse; keep the examples and the columns.</extracomment>
        <translation>                       名称可以是范围，如 q1-q12 或 &quot;q1 to q12&quot;，也可以
                       像 CSV 中那样加引号：&apos;&quot;Frage 1, Schule&quot;,q2&apos;。</translation>
    </message>
    <message>
        <source>    --missing -9,99    These scores mean a missing answer.</source>
        <extracomment>An option that goes with --data; keep the option, the example and the columns.</extracomment>
        <translation>    --missing -9,99    这些得分表示缺失作答。</translation>
    </message>
    <message>
        <source>    --scale 1-5        The items&apos; lowest and highest score, for reversing.</source>
        <extracomment>An option that goes with --data; keep the option, the example and the columns.</extracomment>
        <translation>    --scale 1-5        题目的最低分和最高分，用于反向计分。</translation>
    </message>
    <message>
        <source>    --sheet NAME|N     Of a workbook, this sheet (else the first with scores).</source>
        <extracomment>An option that goes with --data; keep the option, NAME and N and the columns.</extracomment>
        <translation>    --sheet NAME|N     工作簿中的此工作表（否则为第一个含得分的表）。</translation>
    </message>
    <message>
        <source>--%1 goes with --data only</source>
        <extracomment>%1 is an option&apos;s name: missing, scale, sheet or key</extracomment>
        <translation>--%1 只能与 --data 同用</translation>
    </message>
    <message>
        <source>--missing takes numbers separated by commas such as -9,99, not &apos;%1&apos;</source>
        <translation>--missing 需要以逗号分隔的数，如 -9,99，而不是“%1”</translation>
    </message>
    <message>
        <source>--scale takes the lowest and highest score such as 1-5, not &apos;%1&apos;</source>
        <translation>--scale 需要最低分和最高分，如 1-5，而不是“%1”</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A problem as the program says it on the command line: %1 is the program&apos;s name, %2 the problem.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>    --key FILE         Score the answers from a key: item and right answer, a
                       row each; 1 right, 0 wrong, a blank missing.</source>
        <extracomment>An option that goes with --data; keep the option, FILE and the columns.</extracomment>
        <translation>    --key 文件         按答案键计分：每行一个题目及其正确答案；
                       答对 1，答错 0，空白为缺失。</translation>
    </message>
    <message>
        <source>--key takes one key file</source>
        <translation>--key 需要一个答案键文件</translation>
    </message>
</context>
<context>
    <name>ControlWnd</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Opens the help window</source>
        <translation>打开帮助窗口</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Reliability of original test:</source>
        <translation>原测验的信度：</translation>
    </message>
    <message>
        <source>Proportional change in test length (.01 - 100):</source>
        <translation>测验长度的变化比例（.01 - 100）：</translation>
    </message>
    <message>
        <source>Proportional change in test length</source>
        <extracomment>The change field&apos;s name for a screen reader: its label without the range.</extracomment>
        <translation>测验长度的变化比例</translation>
    </message>
    <message>
        <source>from .01 to 100</source>
        <extracomment>The change field&apos;s description for a screen reader.</extracomment>
        <translation>范围为 .01 到 100</translation>
    </message>
    <message>
        <source>Reliability of modified test:</source>
        <translation>修改后测验的信度：</translation>
    </message>
    <message>
        <source>Spearman-Brown Reliability Calculator</source>
        <extracomment>The title banner&apos;s picture, as a screen reader names it.</extracomment>
        <translation>斯皮尔曼-布朗信度计算器</translation>
    </message>
</context>
<context>
    <name>DataCommand</name>
    <message>
        <source>&apos;%1&apos; in %2 is no item: not all of its cells are numbers</source>
        <translation>%2 中的“%1”不是题目：它的单元格并非都是数字</translation>
    </message>
    <message>
        <source>%1 has no item &apos;%2&apos;</source>
        <translation>%1 中没有题目“%2”</translation>
    </message>
    <message>
        <source>--reverse names &apos;%1&apos;, which --items leaves out</source>
        <translation>--reverse 列出了“%1”，但 --items 没有包含它</translation>
    </message>
    <message>
        <source>%1: an item was not read</source>
        <translation>%1：有题目未能读取</translation>
    </message>
    <message>
        <source>alpha needs at least 2 items, and %1 has %2</source>
        <translation>α系数至少需要 2 个题目，而 %1 只有 %2 个</translation>
    </message>
    <message>
        <source>alpha needs at least 2 items, and --items names %1</source>
        <translation>α系数至少需要 2 个题目，而 --items 只列出了 %1 个</translation>
    </message>
    <message>
        <source>alpha needs at least 3 persons with every item chosen, and %1 has %2</source>
        <translation>α系数至少需要 3 名在所选题目上均有得分的被试，而 %1 只有 %2 名</translation>
    </message>
    <message>
        <source>Alpha must be above 0 and below 1 to plan the length: no length of test reaches %1 from it.</source>
        <translation>规划长度要求α系数大于 0 且小于 1：从该值出发，任何测验长度都达不到 %1。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the file, %2 what is wrong with the items named</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>--%1 names &apos;%2&apos; twice</source>
        <extracomment>%1 is an option&apos;s name: items or reverse; %2 an item&apos;s name.</extracomment>
        <translation>--%1 两次列出了“%2”</translation>
    </message>
    <message>
        <source>alpha needs at least 2 items, and %1 has %2 that look like items; --items takes those left out: %3</source>
        <extracomment>%1 the file, %2 the items taken (0 or 1), %3 the columns of numbers left out</extracomment>
        <translation>α系数至少需要 2 个题目，而 %1 中看起来像题目的只有 %2 个；可用 --items 选入被排除的列：%3</translation>
    </message>
</context>
<context>
    <name>DataReport</name>
    <message>
        <source>Left out (not item scores): %1</source>
        <translation>已排除（不是题目得分）：%1</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>系数</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Lower 95 %</source>
        <translation>95% 置信区间下限</translation>
    </message>
    <message>
        <source>Upper 95 %</source>
        <translation>95% 置信区间上限</translation>
    </message>
    <message>
        <source>Cronbach&apos;s alpha</source>
        <translation>克隆巴赫α系数</translation>
    </message>
    <message>
        <source>Standardized alpha</source>
        <translation>标准化α系数</translation>
    </message>
    <message>
        <source>Guttman&apos;s lambda 2</source>
        <translation>格特曼 λ₂</translation>
    </message>
    <message>
        <source>Split halves</source>
        <translation>分半</translation>
    </message>
    <message>
        <source>r</source>
        <translation>r</translation>
    </message>
    <message>
        <source>Spearman-Brown</source>
        <translation>斯皮尔曼-布朗</translation>
    </message>
    <message>
        <source>Unequal length (Horst)</source>
        <translation>不等长（霍斯特）</translation>
    </message>
    <message>
        <source>Guttman</source>
        <translation>格特曼</translation>
    </message>
    <message>
        <source>Odd–even</source>
        <translation>奇偶分半</translation>
    </message>
    <message>
        <source>First–second</source>
        <translation>前后分半</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>题目</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均数</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>标准差</translation>
    </message>
    <message>
        <source>Item-rest r</source>
        <translation>校正的题总相关</translation>
    </message>
    <message>
        <source>Alpha if deleted</source>
        <translation>删除该题后的α</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>反向计分</translation>
    </message>
    <message>
        <source>reversed</source>
        <translation>反向</translation>
    </message>
    <message>
        <source>Item Data</source>
        <translation>题目数据</translation>
    </message>
    <message>
        <source>Alpha assumes essentially tau-equivalent items (each measures the same true score, up to a constant); otherwise it is a lower bound of the reliability. Spearman-Brown assumes parallel halves; Horst&apos;s correction allows halves of unequal length, and Guttman&apos;s split-half coefficient halves of unequal variance.</source>
        <translation>α系数假定各题目本质上τ等价（各题测量同一真分数，至多相差一个常数），否则它只是信度的下限。斯皮尔曼-布朗公式假定两半平行；霍斯特校正允许两半长度不等，格特曼分半系数允许两半方差不等。</translation>
    </message>
    <message>
        <source>Choose at least two items.</source>
        <translation>请至少选择两个题目。</translation>
    </message>
    <message>
        <source>%1 does not vary: it counts as an item, but its correlation with the rest is undefined.</source>
        <extracomment>%1 is the item&apos;s name</extracomment>
        <translation>%1 没有变异：它仍算作题目，但它与其余题目的相关无定义。</translation>
    </message>
    <message>
        <source>%1 correlates negatively with the rest (item-rest r %2): if it is keyed the other way, reverse it.</source>
        <extracomment>%1 is the item&apos;s name, %2 its correlation with the rest of the items</extracomment>
        <translation>%1 与其余题目负相关（校正的题总相关为 %2）：如果它是反向计分题，请将其反向。</translation>
    </message>
    <message>
        <source>%1 correlates negatively with the rest: if it is keyed the other way, reverse it.</source>
        <extracomment>%1 is the item&apos;s name</extracomment>
        <translation>%1 与其余题目负相关：如果它是反向计分题，请将其反向。</translation>
    </message>
    <message>
        <source>Alpha is below zero: the items share little, or some are keyed the other way.</source>
        <translation>α系数小于零：题目之间共同的部分很少，或者有些题目是反向计分的。</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>File: %1</source>
        <extracomment>%1 is the file&apos;s name</extracomment>
        <translation>文件：%1</translation>
    </message>
    <message>
        <source>pasted cells</source>
        <translation>粘贴的单元格</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message numerus="yes">
        <source>%n persons, %1 complete</source>
        <translation>
            <numerusform>%n 人，%1 人数据完整</numerusform>
        </translation>
    </message>
    <message>
        <source>File: pasted cells</source>
        <translation>文件：粘贴的单元格</translation>
    </message>
    <message numerus="yes">
        <source>%1 persons, %2 complete, %n items</source>
        <extracomment>The persons read, those with every item, and the items chosen</extracomment>
        <translation>
            <numerusform>%1 人，%2 人数据完整，%n 个题目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more warnings; Copy takes them all.</source>
        <translation>
            <numerusform>……另有 %n 条警告；“复制”会包含全部警告。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more items; Copy takes them all.</source>
        <translation>
            <numerusform>……另有 %n 个题目；“复制”会包含全部题目。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A column left out: its name, then why (&quot;age (a range far from the items&apos;)&quot;)
----------
An item dropped and alpha without it: &quot;A1 (.7180)&quot;</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Missing codes: %1</source>
        <translation>缺失值代码：%1</translation>
    </message>
    <message>
        <source>Read as missing: %1 (labelled outside the items&apos; scale)</source>
        <extracomment>%1 lists codes with their value labels: -9 &quot;refused&quot;, 99 &quot;not asked&quot;</extracomment>
        <translation>按缺失处理：%1（其值标签在题目量表范围之外）</translation>
    </message>
    <message>
        <source>Missing %</source>
        <translation>缺失 %</translation>
    </message>
    <message>
        <source>text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空列</translation>
    </message>
    <message>
        <source>an ID</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>dates</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>decimals where the items are whole</source>
        <translation>题目为整数，此列却有小数</translation>
    </message>
    <message>
        <source>a range far from the items&apos;</source>
        <translation>取值范围远离题目的范围</translation>
    </message>
    <message>
        <source>the sum of the items</source>
        <translation>题目得分之和</translation>
    </message>
    <message>
        <source>about the person</source>
        <extracomment>A column named gender, age or education: about the person, not an answer</extracomment>
        <translation>个人信息</translation>
    </message>
    <message>
        <source>Listwise deletion leaves out %1 of %2 persons: each misses a score on a chosen item.</source>
        <extracomment>%1 persons left out of %2 read, for a missing score on a chosen item</extracomment>
        <translation>成列删除排除了 %2 人中的 %1 人：他们各自在某个所选题目上缺少得分。</translation>
    </message>
    <message>
        <source>%1 lie far outside the scores of most items (%2 to %3): if they are codes for missing answers, declare them (--missing %4).</source>
        <extracomment>%1 lists scores (-9, 99), %2 and %3 the range most items share, %4 the codes</extracomment>
        <translation>%1 远在大多数题目的得分范围（%2 至 %3）之外：如果它们是缺失作答的代码，请将其声明为缺失（--missing %4）。</translation>
    </message>
    <message>
        <source>%1 is barely related to the rest: is it an item of this scale? (item-rest r %2)</source>
        <extracomment>%1 is the item&apos;s name, %2 its correlation with the rest of the items</extracomment>
        <translation>%1 与其余题目几乎无关：它是本量表的题目吗？（校正的题总相关为 %2）</translation>
    </message>
    <message>
        <source>%1 is barely related to the rest: is it an item of this scale?</source>
        <extracomment>%1 is the item&apos;s name</extracomment>
        <translation>%1 与其余题目几乎无关：它是本量表的题目吗？</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <extracomment>%1 is the date and time the report was made</extracomment>
        <translation>日期：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 items chosen</source>
        <extracomment>%n items chosen of the %1 items read</extracomment>
        <translation>
            <numerusform>已选择 %1 个题目中的 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out (not chosen): %1</source>
        <extracomment>The items the person left out of the analysis</extracomment>
        <translation>已排除（未选择）：%1</translation>
    </message>
    <message>
        <source>Reversed: %1</source>
        <extracomment>The items scored in reverse</extracomment>
        <translation>反向计分：%1</translation>
    </message>
    <message>
        <source>Sheet: %1</source>
        <extracomment>%1 is the name of the workbook&apos;s sheet read</extracomment>
        <translation>工作表：%1</translation>
    </message>
    <message>
        <source>Scale: %1 to %2</source>
        <extracomment>The items&apos; lowest and highest score, as given for reversing</extracomment>
        <translation>量表：%1 至 %2</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>工作表</translation>
    </message>
    <message>
        <source>Cronbach&apos;s alpha (KR-20)</source>
        <extracomment>Alpha of items scored 0 or 1 only, which is Kuder-Richardson&apos;s formula 20</extracomment>
        <translation>克隆巴赫α系数（KR-20）</translation>
    </message>
    <message>
        <source>McDonald&apos;s omega</source>
        <translation>麦克唐纳ω系数</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>汇总</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Total score</source>
        <translation>总分</translation>
    </message>
    <message>
        <source>Inter-item r</source>
        <translation>题目间相关</translation>
    </message>
    <message>
        <source>SEM: %1 (SD × √(1 − alpha))</source>
        <extracomment>The standard error of measurement of the total score</extracomment>
        <translation>测量标准误：%1（标准差 × √(1 − α)）</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <extracomment>The share of persons who answered the item right (0 to 1)</extracomment>
        <translation>难度</translation>
    </message>
    <message>
        <source>Drop in turn</source>
        <translation>依次删除</translation>
    </message>
    <message>
        <source>Alpha without</source>
        <translation>删除后的α</translation>
    </message>
    <message>
        <source>Dropping no item raises alpha.</source>
        <translation>删除任何题目都不会提高α系数。</translation>
    </message>
    <message>
        <source>Dropping in turn raises alpha: %1</source>
        <translation>依次删除可提高α系数：%1</translation>
    </message>
    <message>
        <source>No omega: the model fit could not be loaded.</source>
        <translation>无ω系数：无法加载模型拟合。</translation>
    </message>
    <message>
        <source>No omega: a one-factor model needs at least three items.</source>
        <translation>无ω系数：单因子模型至少需要三个题目。</translation>
    </message>
    <message>
        <source>No omega: the one-factor model is fitted for at most %1 items.</source>
        <extracomment>%1 is the most items omega is fitted for</extracomment>
        <translation>无ω系数：单因子模型最多拟合 %1 个题目。</translation>
    </message>
    <message>
        <source>No omega: the items&apos; covariances are singular (an item that does not vary, or items that repeat others).</source>
        <translation>无ω系数：题目的协方差矩阵奇异（某题目没有变异，或题目重复了其他题目）。</translation>
    </message>
    <message>
        <source>No omega: the one-factor model did not converge.</source>
        <translation>无ω系数：单因子模型未收敛。</translation>
    </message>
    <message>
        <source>No omega: the one-factor model gives an item a negative unique variance (a Heywood case).</source>
        <translation>无ω系数：单因子模型使某题目的独特方差为负（海伍德个案）。</translation>
    </message>
</context>
<context>
    <name>DataWnd</name>
    <message>
        <source>undefined</source>
        <translation>无定义</translation>
    </message>
    <message>
        <source>mean</source>
        <translation>平均数</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>标准差</translation>
    </message>
    <message>
        <source>item-rest r</source>
        <translation>校正的题总相关</translation>
    </message>
    <message>
        <source>alpha if deleted</source>
        <translation>删除该题后的α</translation>
    </message>
    <message>
        <source>include</source>
        <translation>纳入</translation>
    </message>
    <message>
        <source>reverse</source>
        <translation>反向计分</translation>
    </message>
    <message>
        <source>No item data open. Open a file (Ctrl+O), drop one here, or paste cells copied from a spreadsheet (Ctrl+V).</source>
        <translation>尚未打开题目数据。请打开文件（Ctrl+O）、将文件拖放到此处，或粘贴从电子表格中复制的单元格（Ctrl+V）。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Plan Length</source>
        <translation>规划长度</translation>
    </message>
    <message>
        <source>Opens the length planner with alpha, the number of items and alpha&apos;s interval</source>
        <translation>以α系数、题目数和α的置信区间打开测验长度规划</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>正在读取</translation>
    </message>
    <message>
        <source>Coefficients</source>
        <translation>系数</translation>
    </message>
    <message>
        <source>Split halves</source>
        <translation>分半</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>题目</translation>
    </message>
    <message>
        <source>The data could not be read.</source>
        <translation>无法读取数据。</translation>
    </message>
    <message>
        <source>Reading the data</source>
        <translation>正在读取数据</translation>
    </message>
    <message>
        <source>Reading cancelled</source>
        <translation>已取消读取</translation>
    </message>
    <message>
        <source>%1 items: alpha %2</source>
        <extracomment>Said when the chosen items change: their number and alpha (&quot;.7355&quot;)</extracomment>
        <translation>%1 个题目：α系数 %2</translation>
    </message>
    <message>
        <source>Pasted cells</source>
        <translation>粘贴的单元格</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>题目</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均数</translation>
    </message>
    <message>
        <source>Item-rest r</source>
        <translation>校正的题总相关</translation>
    </message>
    <message>
        <source>Alpha if deleted</source>
        <translation>删除该题后的α</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>纳入</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反向计分</translation>
    </message>
    <message>
        <source>value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>lower 95 %</source>
        <translation>95% 置信区间下限</translation>
    </message>
    <message>
        <source>upper 95 %</source>
        <translation>95% 置信区间上限</translation>
    </message>
    <message>
        <source>r</source>
        <translation>r</translation>
    </message>
    <message>
        <source>Spearman-Brown</source>
        <translation>斯皮尔曼-布朗</translation>
    </message>
    <message>
        <source>unequal length (Horst)</source>
        <translation>不等长（霍斯特）</translation>
    </message>
    <message>
        <source>Guttman</source>
        <translation>格特曼</translation>
    </message>
    <message>
        <source>Item data copied</source>
        <translation>已复制题目数据</translation>
    </message>
    <message>
        <source>Open Item Data</source>
        <translation>打开题目数据</translation>
    </message>
    <message>
        <source>Item data (*.csv *.tsv *.txt *.sav *.xlsx *.ods);;CSV and tab-separated text (*.csv *.tsv *.txt);;SPSS data (*.sav);;Excel workbooks (*.xlsx);;LibreOffice spreadsheets (*.ods);;All files (*)</source>
        <translation>题目数据 (*.csv *.tsv *.txt *.sav *.xlsx *.ods);;CSV 和制表符分隔的文本 (*.csv *.tsv *.txt);;SPSS 数据 (*.sav);;Excel 工作簿 (*.xlsx);;LibreOffice 电子表格 (*.ods);;所有文件 (*)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A table cell as a screen reader hears it: the row&apos;s name, the column&apos;s (&quot;q3, reverse&quot;)</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <extracomment>A table cell as a screen reader hears it: the row&apos;s name, the column&apos;s and the value (&quot;q3, item-rest r .6029&quot;)</extracomment>
        <translation>%1，%2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 persons, %2 complete; %n of %3 items chosen</source>
        <extracomment>%1 persons read, %2 of them with every item; %n of the %3 items are chosen</extracomment>
        <translation>
            <numerusform>%1 人，%2 人数据完整；已选择 %3 个题目中的 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has changed since it was opened: its columns are not those shown. Open it again to see it as it is now.</source>
        <translation>%1 自打开后已被修改：其列已不是所显示的列。请重新打开，以查看其当前内容。</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 persons, %3 items, alpha %4; %n warnings</source>
        <extracomment>Said when a file is opened: the file, persons read, items, alpha (&quot;.7355&quot;) and the number of warnings below the tables</extracomment>
        <translation>
            <numerusform>%1：%2 人，%3 个题目，α系数 %4；%n 条警告</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 persons, %3 items, alpha %4, 95 % interval %5 to %6; %n warnings</source>
        <extracomment>Said when a file is opened: the file, persons read, items, alpha (&quot;.7355&quot;) with its interval (&quot;.6793&quot;, &quot;.7859&quot;) and the number of warnings below the tables</extracomment>
        <translation>
            <numerusform>%1：%2 人，%3 个题目，α系数 %4，95% 置信区间 %5 至 %6；%n 条警告</numerusform>
        </translation>
    </message>
    <message>
        <source>File: %1</source>
        <extracomment>The name a screen reader hears for the line that names the data&apos;s file</extracomment>
        <translation>文件：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n 条警告</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, checked</source>
        <extracomment>A check box of the item table as said after Space: the item, the column, the new state</extracomment>
        <translation>%1，已选中</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <translation>%1，未选中</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The check box just toggled and what the change gives (&quot;q4, reverse, checked; 5 items: alpha .8123&quot;)</extracomment>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>missing %</source>
        <translation>缺失 %</translation>
    </message>
    <message>
        <source>left out as</source>
        <translation>排除原因</translation>
    </message>
    <message>
        <source>Missing codes:</source>
        <translation>缺失值代码：</translation>
    </message>
    <message>
        <source>Numbers that mean a missing answer, separated by commas, such as -9, 99</source>
        <translation>表示缺失作答的数，以逗号分隔，如 -9, 99</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>量表：</translation>
    </message>
    <message>
        <source>The items&apos; lowest and highest score, for reversing, such as 1-5; empty: over the chosen items</source>
        <translation>题目的最低分和最高分，用于反向计分，如 1-5；留空：按所选题目的得分确定</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>工作表</translation>
    </message>
    <message>
        <source>The workbook&apos;s sheet shown; choosing another reads it</source>
        <translation>当前显示的工作簿工作表；选择其他工作表即读取该表</translation>
    </message>
    <message>
        <source>Sheet:</source>
        <translation>工作表：</translation>
    </message>
    <message>
        <source>Missing codes are numbers separated by commas, such as -9, 99.</source>
        <translation>缺失值代码应为以逗号分隔的数，如 -9, 99。</translation>
    </message>
    <message>
        <source>The scale is the lowest and highest score, such as 1-5.</source>
        <translation>量表应为最低分和最高分，如 1-5。</translation>
    </message>
    <message>
        <source>%1, sheet %2</source>
        <extracomment>The data&apos;s file and the workbook&apos;s sheet read (&quot;scores.xlsx, sheet Scores&quot;)</extracomment>
        <translation>%1，工作表 %2</translation>
    </message>
    <message>
        <source>Missing %</source>
        <translation>缺失 %</translation>
    </message>
    <message>
        <source>Left out as</source>
        <translation>排除原因</translation>
    </message>
    <message>
        <source>%1, left out: %2</source>
        <extracomment>An item table&apos;s name cell as heard for a column left out: its name and why (&quot;age, left out: a range far from the items&apos;&quot;)</extracomment>
        <translation>%1，已排除：%2</translation>
    </message>
    <message>
        <source>Drop Them</source>
        <translation>删除这些题目</translation>
    </message>
    <message>
        <source>Clears the Include box of the items whose dropping raises alpha, in turn</source>
        <translation>依次取消勾选删除后能提高α系数的题目的“纳入”</translation>
    </message>
    <message>
        <source>Plan from Omega</source>
        <translation>按ω系数规划</translation>
    </message>
    <message>
        <source>Opens the length planner with omega, the number of items and omega&apos;s interval</source>
        <translation>用ω系数、题目数和ω系数的区间打开长度规划器</translation>
    </message>
    <message>
        <source>Total score</source>
        <translation>总分</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Dropped %1</source>
        <extracomment>Said once the items whose dropping raises alpha are left out: &quot;Dropped q3, q7&quot;</extracomment>
        <translation>已删除 %1</translation>
    </message>
    <message>
        <source>Answer key:</source>
        <translation>答案键：</translation>
    </message>
    <message>
        <source>The right answers in the order of the file&apos;s columns, such as B, D, A, or each with its item, such as q1=B; the answers are scored 1 right, 0 wrong; empty: no key</source>
        <translation>按文件列顺序给出的正确答案，如 B, D, A，或每个答案带题目，如 q1=B；答对计 1 分，答错计 0 分；留空：不使用答案键</translation>
    </message>
    <message>
        <source>Key File…</source>
        <translation>答案键文件…</translation>
    </message>
    <message>
        <source>Opens a file of the right answers: the item and its answer, a row each</source>
        <translation>打开正确答案文件：每行一个题目及其答案</translation>
    </message>
    <message>
        <source>Open Answer Key</source>
        <translation>打开答案键</translation>
    </message>
    <message>
        <source>Answer keys (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>答案键 (*.csv *.tsv *.txt);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>The Spearman-Brown formula estimates the reliability of a test when items are added to it or deleted from it. Calculate the modified test reliability by entering the current test reliability and proportion of change. Alternatively, calculate the proportion of change needed by entering the current and modified test reliability.</source>
        <translation>斯皮尔曼-布朗公式用于估计测验增加或删除题目后的信度。输入原测验的信度和变化比例，可计算修改后测验的信度；或者输入原测验和修改后测验的信度，可计算所需的变化比例。</translation>
    </message>
    <message>
        <source>Where:</source>
        <extracomment>The heading of the formulas&apos; terms, which follow on the next lines.</extracomment>
        <translation>其中：</translation>
    </message>
    <message>
        <source>Rest = Estimated reliability of modified test
Rxx  = Reliability of original test
k      = Proportional change in test length (i.e., 2.0 is double, 0.5 is one-half, etc.)</source>
        <extracomment>The formulas&apos; terms: keep the names Rest, Rxx and k and the aligned equals signs.</extracomment>
        <translation>Rest = 修改后测验的估计信度
Rxx  = 原测验的信度
k      = 测验长度的变化比例（例如，2.0 表示加倍，0.5 表示减半，等等）</translation>
    </message>
    <message>
        <source>For example, if the original reliability of a test is .40 and the test is doubled in length, the estimated new reliability is .5714.</source>
        <translation>例如，如果测验原来的信度为 .40，测验长度加倍后，估计的新信度为 .5714。</translation>
    </message>
    <message>
        <source>The Quendle program can also be used to determine how much a test much be lengthened given its current reliability and the desired reliability. For example, if the current reliability is .34 and the desired reliability is .51, then the test much be doubled in length.</source>
        <translation>Quendle 程序还可以根据测验现有的信度和期望的信度，确定测验需要加长多少。例如，如果现有信度为 .34，期望信度为 .51，那么测验长度需要加倍。</translation>
    </message>
    <message>
        <source>The Length Planner (Window menu, Ctrl+L) answers the same questions for many lengths at once. Enter the reliability of the current test and, if known, its number of items and the reliability wanted. The planner draws the estimated reliability against test length, lists the reliability of one-half to four times the current length and the length needed to reach .70, .80, .85, .90, .95 and the reliability wanted, and says it in one sentence. For example, a 20-item test with a reliability of .70 needs 78 items to reach .90. Copy places the planner on the clipboard, and Print prints it on one page.</source>
        <extracomment>Name the window, menus and buttons as they are named where they are shown.</extracomment>
        <translation>“测验长度规划”（“窗口”菜单，Ctrl+L）可以一次回答多种长度下的同样问题。输入现有测验的信度，如果已知，再输入其题目数和目标信度。测验长度规划会画出估计信度随测验长度变化的曲线，列出现有长度的二分之一到四倍时的信度，以及达到 .70、.80、.85、.90、.95 和目标信度所需的长度，并用一句话概括结果。例如，含 20 个题目、信度为 .70 的测验需要 78 个题目才能达到 .90。“复制”将规划结果放到剪贴板上，“打印”将其打印在一页纸上。</translation>
    </message>
    <message>
        <source>Open Item Data... (File menu, Ctrl+O) gives the reliability of a test from its item scores: rows are persons, columns are items, in a CSV or tab-separated file, an SPSS .sav file or the first sheet of an Excel .xlsx or LibreOffice .ods workbook. A file dropped on the window opens too, and Ctrl+V in the data window takes cells copied from a spreadsheet. The window shows Cronbach&apos;s alpha with its 95 % interval, standardized alpha, Guttman&apos;s lambda 2, the odd-even and first-second split halves with their Spearman-Brown and Guttman coefficients, and for each item its mean, standard deviation, item-rest correlation and alpha if the item is deleted. Clear an item&apos;s Include box to leave it out, or tick Reverse for an item scored the other way; a person with a missing score on a chosen item is left out. Alpha assumes essentially tau-equivalent items, the Spearman-Brown correction parallel halves. Plan Length opens the Length Planner with alpha, the number of items and alpha&apos;s interval.</source>
        <extracomment>Name the menus, items, boxes and buttons as they are named where they are shown.</extracomment>
        <translation>“打开题目数据…”（“文件”菜单，Ctrl+O）根据题目得分给出测验的信度：每行是一名被试，每列是一个题目，文件可以是 CSV 或制表符分隔的文本文件、SPSS .sav 文件，或者 Excel .xlsx、LibreOffice .ods 工作簿的第一个工作表。拖放到窗口上的文件也会打开；在数据窗口中按 Ctrl+V 可以粘贴从电子表格复制的单元格。窗口显示克隆巴赫α系数及其 95% 置信区间、标准化α系数、格特曼 λ₂、奇偶分半和前后分半及其斯皮尔曼-布朗系数和格特曼系数，以及每个题目的平均数、标准差、校正的题总相关和删除该题后的α。取消勾选某个题目的“纳入”框可将其排除，反向计分的题目请勾选“反向计分”；在所选题目上有缺失得分的被试会被排除。α系数假定各题目本质上τ等价，斯皮尔曼-布朗校正假定两半平行。“规划长度”以α系数、题目数和α的置信区间打开测验长度规划。</translation>
    </message>
    <message>
        <source>The reasonableness of this modified reliability estimate depends on several assumptions. Review the following references to ensure appropriarte use.</source>
        <translation>修改后信度的估计是否合理取决于若干假设。请查阅以下参考文献，以确保使用得当。</translation>
    </message>
    <message>
        <source>Feldt, L. S., &amp; Brennan, R. L. (1989). Reliability. In R. L. Linn (Ed.), Educational measurement (3rd ed., pp. 105-146). New York: American Council on Education and Macmillan.</source>
        <extracomment>A reference in APA style: translate the words (Ed., ed., pp.) as your field cites.</extracomment>
        <translation>Feldt, L. S., &amp; Brennan, R. L. (1989). Reliability. In R. L. Linn (Ed.), Educational measurement (3rd ed., pp. 105-146). New York: American Council on Education and Macmillan.</translation>
    </message>
    <message>
        <source>Nunnally, J. C., &amp; Bernstein, I. H. (1994). Psychometric theory (3rd ed.). New York: McGraw-Hill.</source>
        <extracomment>A reference in APA style: translate the words (ed.) as your field cites.</extracomment>
        <translation>Nunnally, J. C., &amp; Bernstein, I. H. (1994). Psychometric theory (3rd ed.). New York: McGraw-Hill.</translation>
    </message>
    <message>
        <source>Copyright (c) 2025-2026 The Quendle developers. All rights reserved.</source>
        <translation>版权所有 (c) 2025-2026 Quendle 开发者。保留所有权利。</translation>
    </message>
    <message>
        <source>The Quendle developers. (2026). Quendle (Version 3.0) [Computer software]. Online: The Quendle project.</source>
        <extracomment>How to cite the program, in APA style.</extracomment>
        <translation>Quendle 开发者（2026）。Quendle（3.0 版）[计算机软件]。在线：Quendle 项目。</translation>
    </message>
    <message>
        <source>The Quendle developers make no warranty of any kind, express or implied, including without limitation any warranty of merchantability or fitness for a particular purpose. This software is provided as is. The user assumes complete responsibility for any decisions made or reports written on the basis of this software, and the Quendle developers assume no liability to the user or to anyone else, nor for any damages arising from miscalculation or misuse of this software.</source>
        <translation>Quendle 开发者不作任何明示或暗示的担保，包括但不限于对适销性或特定用途适用性的任何担保。本软件按“原样”提供。用户对依据本软件作出的任何决定或撰写的任何报告承担全部责任；Quendle 开发者对用户或任何其他人不承担任何责任，也不对因本软件的计算错误或误用而造成的任何损害承担责任。</translation>
    </message>
    <message>
        <source>A column is taken as an item only when it looks like one. Left out, each with the reason shown, are columns of mostly text, dates, IDs (a column named ID or Code, or ten or more distinct whole numbers), columns with finer decimals where most columns hold whole scores, columns whose scores lie far from the range most columns share (an age of 11 to 16 beside answers of 1 to 5), a total (each row the sum of other items), and columns named gender, sex, age or education. Tick Include to take one back (--items on the command line). Empty cells, NA, N/A, na, NaN, a lone . or -, #NULL!, #N/A and a spreadsheet&apos;s other error cells are missing, and so are the codes given as missing (--missing -9,99), a .sav file&apos;s missing values and the codes it labels outside the items&apos; scale (-9 &quot;refused&quot;); scores far outside the items&apos; range that nobody declared are named in a warning. The share of persons missing each item is shown, and a warning says how many persons are left out when they are more than a tenth. A reversed item is scored as the lowest plus the highest score less the score, on the scale of a .sav file&apos;s value labels, else the one given (--scale 1-5), else the lowest and highest score over the chosen items. Reversing is advised only below an item-rest r of -.10; nearer zero the item is barely related to the rest, and perhaps no item of this scale.</source>
        <extracomment>Name the options as they are; translate the examples&apos; words (refused) as you like.</extracomment>
        <translation>只有看起来像题目的列才会被当作题目。以下各列会被排除，并各自显示原因：大部分为文本的列、日期、编号（名为 ID 或 Code 的列，或含十个及以上不同整数的列）、在多数列为整数得分时含更精细小数的列、得分远离多数列共同范围的列（例如在 1 到 5 的作答旁出现 11 到 16 的年龄）、总分（每行为其他题目之和），以及名为性别、年龄、教育、gender、sex、age 或 education 的列。勾选“纳入”可重新纳入某列（命令行中用 --items）。空单元格、NA、N/A、na、NaN、单独的 . 或 -、#NULL!、#N/A 以及电子表格的其他错误单元格均视为缺失；指定为缺失的代码（--missing -9,99）、.sav 文件中的缺失值，以及该文件在题目量表范围之外加了值标签的代码（-9 “拒答”）也视为缺失；远在题目得分范围之外而未声明为缺失的得分会在警告中列出。界面会显示每个题目上缺失得分的人数比例；被排除的人数超过十分之一时，会有警告说明排除了多少人。反向计分题目的得分为最低分加最高分再减去原得分，量表依次取 .sav 文件值标签所定的量表、指定的量表（--scale 1-5）、所选题目中的最低分和最高分。仅当校正的题总相关 低于 -.10 时才建议反向计分；更接近零时，该题目与其余题目几乎无关，也许并不属于本量表。</translation>
    </message>
    <message>
        <source>In the data window, a workbook with more than one sheet offers its sheets beside the file&apos;s name: choose one to read it (--sheet on the command line). The Missing codes field takes the numbers that mean a missing answer (-9, 99), as --missing does, and reads the data again; the Scale field takes the items&apos; lowest and highest score (1-5) for reversing, as --scale does. Return, or leaving the field, applies it. The item table shows each column&apos;s share missing, and why a column is left out.</source>
        <extracomment>Name the fields and options as they are named where they are shown.</extracomment>
        <translation>在数据窗口中，含多个工作表的工作簿会在文件名旁列出其工作表：选择其中一个即可读取（命令行中用 --sheet）。“缺失值代码”字段接受表示缺失作答的数（-9, 99），与 --missing 相同，并会重新读取数据；“量表”字段接受题目的最低分和最高分（1-5），用于反向计分，与 --scale 相同。按回车键或离开该字段即可应用。题目表会显示每列的缺失比例，以及某列被排除的原因。</translation>
    </message>
    <message>
        <source>Beside alpha, the window shows McDonald&apos;s omega with its 95 % interval, from a one-factor model fitted by maximum likelihood (none where the fit does not converge or gives an item a negative unique variance), the total score&apos;s mean, SD, lowest and highest with a histogram of the totals, the standard error of measurement (SD x sqrt(1 - alpha)) and the correlations between items. When every chosen item scores 0 or 1, alpha is KR-20 and each item shows its difficulty, the share right. Answers are scored from a key typed in the Answer key field (B, D, A or q1=B), chosen with Key File... or given with --key FILE: the key&apos;s answer scores 1, any other 0, a blank is missing. Drop Them leaves out, one after another, the items whose dropping raises alpha. Plan from Omega plans from omega as Plan Length does from alpha; with items left out, the planner&apos;s sentence names them.</source>
        <extracomment>Name the buttons, fields and options as they are named where they are shown.</extracomment>
        <translation>除α系数外，窗口还显示麦克唐纳ω系数及其 95% 置信区间，来自以极大似然法拟合的单因子模型（拟合不收敛或使某题目独特方差为负时不显示），总分的平均数、标准差、最低分和最高分及总分直方图，测量标准误（标准差 × √(1 − α)）以及题目间相关。所选题目都只计 0 或 1 分时，α系数即 KR-20，每个题目显示其难度，即答对比例。答案可按答案键计分：在“答案键”栏输入（B, D, A 或 q1=B），用“答案键文件...”选择，或用 --key 文件 给出：与答案键相同计 1 分，其他计 0 分，空白为缺失。“删除这些题目”依次删除能提高α系数的题目。“按ω系数规划”用ω系数规划，如同“规划长度”用α系数；若删去了题目，规划器的句子会列出它们。</translation>
    </message>
</context>
<context>
    <name>ItemData</name>
    <message>
        <source>%1, row %2</source>
        <extracomment>The place of a fault: the file, then the spreadsheet&apos;s row</extracomment>
        <translation>%1，第 %2 行</translation>
    </message>
    <message>
        <source>%1, case %2</source>
        <extracomment>The place of a fault: the file, then the SPSS file&apos;s case (a person)</extracomment>
        <translation>%1，第 %2 个个案</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <extracomment>The place of a fault: the file, then the text&apos;s line</extracomment>
        <translation>%1，第 %2 行</translation>
    </message>
    <message>
        <source>%1, row %2, variable %3</source>
        <extracomment>The place of a fault: the file, the row and the column&apos;s name</extracomment>
        <translation>%1，第 %2 行，变量 %3</translation>
    </message>
    <message>
        <source>%1, case %2, variable %3</source>
        <extracomment>The place of a fault: the SPSS file, the case and the variable&apos;s name</extracomment>
        <translation>%1，第 %2 个个案，变量 %3</translation>
    </message>
    <message>
        <source>%1, line %2, variable %3</source>
        <translation>%1，第 %2 行，变量 %3</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <extracomment>The place of a fault: the file, the row and the column (a number or letters)</extracomment>
        <translation>%1，第 %2 行，第 %3 列</translation>
    </message>
    <message>
        <source>%1, case %2, column %3</source>
        <translation>%1，第 %2 个个案，第 %3 列</translation>
    </message>
    <message>
        <source>%1, line %2, column %3</source>
        <extracomment>The place of a fault: the file, the line and the column (a number)</extracomment>
        <translation>%1，第 %2 行，第 %3 列</translation>
    </message>
    <message>
        <source>Item scores cannot be analysed: the module for alpha&apos;s interval could not be loaded.

%1</source>
        <translation>无法分析题目得分：无法加载计算α系数置信区间的模块。

%1</translation>
    </message>
    <message>
        <source>%1: this is no text file of scores (a zero byte at byte %2).</source>
        <translation>%1：这不是得分的文本文件（第 %2 字节为零字节）。</translation>
    </message>
    <message>
        <source>%1: the text is not UTF-8 (byte %2).</source>
        <translation>%1：文本不是 UTF-8 编码（第 %2 字节）。</translation>
    </message>
    <message>
        <source>%1: a quoted cell has no closing quote before the end.</source>
        <translation>%1：带引号的单元格直到结尾都没有闭合引号。</translation>
    </message>
    <message>
        <source>%1: a quoted cell goes on after its closing quote.</source>
        <translation>%1：带引号的单元格在闭合引号之后仍有内容。</translation>
    </message>
    <message>
        <source>%1: the row is too long for a table of scores.</source>
        <translation>%1：该行过长，无法作为得分表读取。</translation>
    </message>
    <message>
        <source>%1: there are no rows of scores.</source>
        <translation>%1：没有得分行。</translation>
    </message>
    <message>
        <source>%1: there are names but no rows of scores.</source>
        <translation>%1：只有名称，没有得分行。</translation>
    </message>
    <message>
        <source>%1: the row has %2 cells where the first row has %3.</source>
        <translation>%1：该行有 %2 个单元格，而第一行有 %3 个。</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a score.</source>
        <translation>%1：“%2”不是得分。</translation>
    </message>
    <message>
        <source>%1: there are %2 items; at most %3 can be read.</source>
        <translation>%1：共有 %2 个题目；最多只能读取 %3 个。</translation>
    </message>
    <message numerus="yes">
        <source>%1: there are %n items; at least 2 are needed.</source>
        <translation>
            <numerusform>%1：只有 %n 个题目；至少需要 2 个。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: complete persons (with a score on every item): %2 of %3; at least 3 are needed.</source>
        <translation>%1：数据完整（每个题目都有得分）的被试为 %2 人（共 %3 人）；至少需要 3 人。</translation>
    </message>
    <message>
        <source>%1: there is no item %2; there are %3.</source>
        <translation>%1：没有第 %2 个题目；共有 %3 个题目。</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1: there is no such file.</source>
        <translation>%1：文件不存在。</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file of scores.</source>
        <translation>%1 是文件夹，不是得分文件。</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Pasted cells</source>
        <translation>粘贴的单元格</translation>
    </message>
    <message>
        <source>%1 has changed since it was read; open it again to read it as it is now.</source>
        <translation>%1 自读取后已被修改；请重新打开，以读取其当前内容。</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is taken as a title and passed over.</source>
        <extracomment>A note: a row above the names, taken as a title and not read</extracomment>
        <translation>%1：“%2”被视为标题，已跳过。</translation>
    </message>
    <message>
        <source>%1 is not a file of scores but a pipe or a device; such are not read.</source>
        <translation>%1 不是得分文件，而是管道或设备；此类对象不予读取。</translation>
    </message>
    <message>
        <source>%1: %2 files are not read; save the scores as CSV, as a workbook (.xlsx, .ods, .xls) or as an SPSS, Stata or SAS file.</source>
        <extracomment>%2 names a kind of file (PDF, PNG)</extracomment>
        <translation>%1：不读取 %2 文件；请将得分另存为 CSV、工作簿（.xlsx、.ods、.xls）或 SPSS、Stata、SAS 文件。</translation>
    </message>
    <message>
        <source>%1 is UTF-16 text (with a byte-order mark) and was read as such.</source>
        <extracomment>A note: the text file&apos;s encoding, which is not the usual one</extracomment>
        <translation>%1 是 UTF-16 文本（带字节顺序标记），已按此读取。</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; it was read as Windows-1252 (Western European): see that its names read right.</source>
        <extracomment>A note: the text file&apos;s encoding, which is not the usual one</extracomment>
        <translation>%1 不是 UTF-8 文本，已按 Windows-1252（西欧）编码读取：请检查其中的名称是否显示正确。</translation>
    </message>
    <message>
        <source>%1: the score %2 in column %3 is too large: sums of such scores overflow.</source>
        <translation>%1：第 %3 列中的得分 %2 过大：此类得分之和会溢出。</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is taken as a note below the table and passed over.</source>
        <extracomment>A note: a row below the scores with one text cell (a source, a footnote), not read</extracomment>
        <translation>%1：“%2”被视为表格下方的注释，已跳过。</translation>
    </message>
    <message>
        <source>%1: the answer key names &apos;%2&apos;, which is no column of the file.</source>
        <extracomment>%1 is the data file, %2 an item&apos;s name the answer key gives</extracomment>
        <translation>%1：答案键列出的“%2”不是文件中的列。</translation>
    </message>
    <message>
        <source>%1: the answer key gives %2 answers in order, but the file has %3 columns of answers (without IDs and a person&apos;s particulars).</source>
        <extracomment>%1 is the data file; %2 answers typed in order, %3 the file&apos;s columns for them</extracomment>
        <translation>%1：答案键按顺序给出 %2 个答案，但文件有 %3 列答案（不含编号和个人信息）。</translation>
    </message>
    <message numerus="yes">
        <source>%n items scored from the answer key: the key&apos;s answer 1, any other 0, a blank missing.</source>
        <extracomment>A note: how the answers were scored from the answer key</extracomment>
        <translation>
            <numerusform>已按答案键为 %n 个题目计分：与答案键相同为 1，其他为 0，空白为缺失。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemNames</name>
    <message>
        <source>--%1 has a quote that is not closed in &apos;%2&apos;</source>
        <extracomment>%1 is an option&apos;s name: items or reverse; %2 the names given.</extracomment>
        <translation>--%1 的“%2”中有未闭合的引号</translation>
    </message>
    <message>
        <source>--%1 takes a comma after a quoted name, not more text, in &apos;%2&apos;</source>
        <extracomment>%1 is an option&apos;s name: items or reverse; %2 the names given.</extracomment>
        <translation>--%1 的“%2”中，带引号的名称之后应为逗号，而不是其他文本</translation>
    </message>
    <message>
        <source>--%1 takes item names separated by commas, not &apos;%2&apos;</source>
        <extracomment>%1 is an option&apos;s name: items or reverse; %2 the names given.</extracomment>
        <translation>--%1 需要以逗号分隔的题目名称，而不是“%2”</translation>
    </message>
    <message>
        <source>there is more than one item &apos;%1&apos;</source>
        <translation>有多个名为“%1”的题目</translation>
    </message>
    <message>
        <source>&apos;%1&apos; can be read as more than one range of items; put a name in quotes</source>
        <extracomment>%1 is a range of items as given (&quot;q1-q12&quot;)</extracomment>
        <translation>“%1”可以理解为不止一个题目范围；请给名称加上引号</translation>
    </message>
    <message>
        <source>the range &apos;%1&apos; runs backwards: %2 comes after %3</source>
        <extracomment>%1 is a range of items as given (&quot;q12-q1&quot;), %2 and %3 its ends</extracomment>
        <translation>范围“%1”的方向颠倒：%2 位于 %3 之后</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Open Item Data…</source>
        <translation>打开题目数据…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>Control</source>
        <extracomment>The Window menu&apos;s item that brings up the calculator window.</extracomment>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Length Planner…</source>
        <translation>测验长度规划…</translation>
    </message>
    <message>
        <source>Item Data</source>
        <translation>题目数据</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>关于 %1</translation>
    </message>
</context>
<context>
    <name>PlannerReport</name>
    <message>
        <source>Reliability of current test</source>
        <translation>现有测验的信度</translation>
    </message>
    <message>
        <source>Number of items</source>
        <translation>题目数</translation>
    </message>
    <message>
        <source>Target reliability</source>
        <translation>目标信度</translation>
    </message>
    <message>
        <source>Lower end of 95 % interval</source>
        <translation>95% 置信区间下限</translation>
    </message>
    <message>
        <source>Upper end of 95 % interval</source>
        <translation>95% 置信区间上限</translation>
    </message>
    <message>
        <source>Length Planner</source>
        <translation>测验长度规划</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>An input&apos;s name before its value on the printed page</extracomment>
        <translation>%1：</translation>
    </message>
</context>
<context>
    <name>PlannerTexts</name>
    <message numerus="yes">
        <source>A %n-item test with reliability %1 gives %2 at %3 (%4 ×).</source>
        <extracomment>%n: the test&apos;s items now; %3: twice as many (&quot;40 items&quot;); %4: the factor, 2.00</extracomment>
        <translation>
            <numerusform>含 %n 个题目、信度为 %1 的测验，加长到 %3（%4 ×）后信度为 %2。</numerusform>
        </translation>
    </message>
    <message>
        <source>A test with reliability %1 gives %2 at %3 × its length.</source>
        <translation>信度为 %1 的测验，长度变为 %3 × 后信度为 %2。</translation>
    </message>
    <message>
        <source>A test with reliability %1 needs %2 × its length to reach %3.</source>
        <translation>信度为 %1 的测验需要将长度变为 %2 × 才能达到 %3。</translation>
    </message>
    <message numerus="yes">
        <source>A %1-item test with reliability %2 needs %n items (%3 ×) to reach %4; %n items give %5.</source>
        <extracomment>%n: the fewest items that reach the target %4; %1: the test&apos;s items now; %3: the factor; %5: the reliability the %n items give</extracomment>
        <translation>
            <numerusform>含 %1 个题目、信度为 %2 的测验需要 %n 个题目（%3 ×）才能达到 %4；%n 个题目的信度为 %5。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A %n-item test with reliability %1 needs more than %2 items (%3 ×) to reach %4.</source>
        <extracomment>%n: the test&apos;s items now; %2: the most items the planner counts; %3: the factor</extracomment>
        <translation>
            <numerusform>含 %n 个题目、信度为 %1 的测验需要超过 %2 个题目（%3 ×）才能达到 %4。</numerusform>
        </translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>超过 %1</translation>
    </message>
    <message>
        <source>%1 to %2 over the interval</source>
        <comment>reliabilities</comment>
        <translation>置信区间内为 %1 至 %2</translation>
    </message>
    <message>
        <source>%1 over the whole interval</source>
        <comment>reliability</comment>
        <translation>整个置信区间内均为 %1</translation>
    </message>
    <message>
        <source>%1 at the upper end; no prediction at the lower end</source>
        <extracomment>The interval&apos;s lower end is at or below zero, where length predicts nothing</extracomment>
        <translation>置信区间上端为 %1；置信区间下端无法预测</translation>
    </message>
    <message>
        <source>%1 to %2 over the interval</source>
        <comment>counts of items</comment>
        <translation>置信区间内为 %1 至 %2 个题目</translation>
    </message>
    <message>
        <source>%1 to %2 × over the interval</source>
        <translation>置信区间内为 %1 至 %2 ×</translation>
    </message>
    <message>
        <source>%1 over the whole interval</source>
        <comment>count of items</comment>
        <translation>整个置信区间内均为 %1 个题目</translation>
    </message>
    <message>
        <source>%1 × over the whole interval</source>
        <translation>整个置信区间内均为 %1 ×</translation>
    </message>
    <message>
        <source>%1 at the upper end; at the lower end no length reaches it</source>
        <extracomment>%1: the items needed at the interval&apos;s upper end; its lower end is at or below zero</extracomment>
        <translation>置信区间上端为 %1 个题目；置信区间下端任何长度都达不到</translation>
    </message>
    <message>
        <source>%1 × at the upper end; at the lower end no length reaches it</source>
        <translation>置信区间上端为 %1 ×；置信区间下端任何长度都达不到</translation>
    </message>
    <message>
        <source>%1; the test already reaches it over the whole interval</source>
        <translation>%1；在整个置信区间内，现有测验已达到目标</translation>
    </message>
    <message numerus="yes">
        <source>%1; the %n items already reach it over the whole interval</source>
        <extracomment>%1: the range of items needed; %n: the test&apos;s items now, which reach the target</extracomment>
        <translation>
            <numerusform>%1；在整个置信区间内，现有的 %n 个题目已达到目标</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; at its upper end the test already reaches it</source>
        <translation>%1；在置信区间上端，现有测验已达到目标</translation>
    </message>
    <message numerus="yes">
        <source>%1; at its upper end the %n items already reach it</source>
        <extracomment>%1: the range of items needed; %n: the test&apos;s items now, which reach the target at the interval&apos;s upper end</extracomment>
        <translation>
            <numerusform>%1；在置信区间上端，现有的 %n 个题目已达到目标</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With alpha %1 (95 % interval %2 to %3), %n items give %4 at %5 (%6 ×; %7).</source>
        <extracomment>%1: alpha, %2 to %3 its interval; %n: the test&apos;s items now; %5: twice as many (&quot;40 items&quot;); %6: the factor, 2.00; %7: what they give over the interval</extracomment>
        <translation>
            <numerusform>α系数为 %1（95% 置信区间 %2 至 %3），%n 个题目的测验加长到 %5（%6 ×）后信度为 %4（%7）。</numerusform>
        </translation>
    </message>
    <message>
        <source>With alpha %1 (95 % interval %2 to %3), the test gives %4 at %5 × its length (%6).</source>
        <extracomment>%1: alpha, %2 to %3 its interval; %6: what twice the length gives over the interval</extracomment>
        <translation>α系数为 %1（95% 置信区间 %2 至 %3），测验长度变为 %5 × 后信度为 %4（%6）。</translation>
    </message>
    <message numerus="yes">
        <source>With alpha %1 (95 % interval %2 to %3), %n items need %4 to reach %5 (%6).</source>
        <extracomment>%1: alpha, %2 to %3 its interval; %n: the test&apos;s items now; %4: the items needed (&quot;65 items&quot;); %6: what is needed over the interval</extracomment>
        <translation>
            <numerusform>α系数为 %1（95% 置信区间 %2 至 %3），%n 个题目的测验需要 %4才能达到 %5（%6）。</numerusform>
        </translation>
    </message>
    <message>
        <source>With alpha %1 (95 % interval %2 to %3), the test needs %4 × its length to reach %5 (%6).</source>
        <extracomment>%1: alpha, %2 to %3 its interval; %4: the factor; %6: the factors over the interval</extracomment>
        <translation>α系数为 %1（95% 置信区间 %2 至 %3），测验需要将长度变为 %4 × 才能达到 %5（%6）。</translation>
    </message>
    <message numerus="yes">
        <source>With alpha %1 (95 % interval %2 to %3), %n items need more than %4 items to reach %5 (%6).</source>
        <extracomment>%1: alpha, %2 to %3 its interval; %n: the test&apos;s items now; %4: the most items the planner counts; %6: what is needed over the interval</extracomment>
        <translation>
            <numerusform>α系数为 %1（95% 置信区间 %2 至 %3），%n 个题目的测验需要超过 %4 个题目才能达到 %5（%6）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>more than %n items</source>
        <translation>
            <numerusform>超过 %n 个题目</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 times</source>
        <extracomment>A factor of the test&apos;s length, as a screen reader says it</extracomment>
        <translation>%1 倍</translation>
    </message>
    <message>
        <source>never</source>
        <translation>无法达到</translation>
    </message>
    <message>
        <source>as is</source>
        <extracomment>The target&apos;s whole items are those the test has</extracomment>
        <translation>不变</translation>
    </message>
    <message>
        <source>longer</source>
        <translation>加长</translation>
    </message>
    <message>
        <source>shorter</source>
        <translation>缩短</translation>
    </message>
    <message>
        <source>Length</source>
        <extracomment>Column headers of the table of lengths; &quot;From&quot; and &quot;To&quot; span the 95 % interval</extracomment>
        <translation>长度</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>题目数</translation>
    </message>
    <message>
        <source>Reliability</source>
        <translation>信度</translation>
    </message>
    <message>
        <source>From</source>
        <translation>下限</translation>
    </message>
    <message>
        <source>To</source>
        <translation>上限</translation>
    </message>
    <message>
        <source>%1 ×</source>
        <extracomment>A length as a factor of the current one: &quot;½ ×&quot;, &quot;2 ×&quot;</extracomment>
        <translation>%1 ×</translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>Column headers of the table of targets; &quot;Length&quot; says whether the test grows or shrinks</extracomment>
        <translation>目标</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>倍数</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>longer, shorter or as is</comment>
        <translation>长度变化</translation>
    </message>
    <message>
        <source>%1 (your target)</source>
        <translation>%1（您的目标）</translation>
    </message>
    <message numerus="yes">
        <source>%n items, reliability %1</source>
        <translation>
            <numerusform>%n 个题目，信度 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ×, reliability %2</source>
        <translation>%1 ×，信度 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n 个题目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A 1-item test with reliability %1 needs %n items (%2 ×) to reach %3; %n items give %4.</source>
        <extracomment>%n: the fewest items that reach the target %3; %2: the factor; %4: the reliability the %n items give</extracomment>
        <translation>
            <numerusform>含 1 个题目、信度为 %1 的测验需要 %n 个题目（%2 ×）才能达到 %3；%n 个题目的信度为 %4。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>With omega %1 (95 % interval %2 to %3), %n items give %4 at %5 (%6 ×; %7).</source>
        <extracomment>%1: McDonald&apos;s omega, %2 to %3 its interval; %n: the test&apos;s items now; %5: twice as many (&quot;40 items&quot;); %6: the factor, 2.00; %7: what they give over the interval</extracomment>
        <translation>
            <numerusform>ω系数为 %1（95% 置信区间 %2 至 %3），%n 个题目的测验加长到 %5（%6 ×）后信度为 %4（%7）。</numerusform>
        </translation>
    </message>
    <message>
        <source>With omega %1 (95 % interval %2 to %3), the test gives %4 at %5 × its length (%6).</source>
        <extracomment>%1: McDonald&apos;s omega, %2 to %3 its interval; %6: what twice the length gives over the interval</extracomment>
        <translation>ω系数为 %1（95% 置信区间 %2 至 %3），测验长度变为 %5 × 后信度为 %4（%6）。</translation>
    </message>
    <message numerus="yes">
        <source>With omega %1 (95 % interval %2 to %3), %n items need %4 to reach %5 (%6).</source>
        <extracomment>%1: McDonald&apos;s omega, %2 to %3 its interval; %n: the test&apos;s items now; %4: the items needed (&quot;65 items&quot;); %6: what is needed over the interval</extracomment>
        <translation>
            <numerusform>ω系数为 %1（95% 置信区间 %2 至 %3），%n 个题目的测验需要 %4才能达到 %5（%6）。</numerusform>
        </translation>
    </message>
    <message>
        <source>With omega %1 (95 % interval %2 to %3), the test needs %4 × its length to reach %5 (%6).</source>
        <extracomment>%1: McDonald&apos;s omega, %2 to %3 its interval; %4: the factor; %6: the factors over the interval</extracomment>
        <translation>ω系数为 %1（95% 置信区间 %2 至 %3），测验需要将长度变为 %4 × 才能达到 %5（%6）。</translation>
    </message>
    <message numerus="yes">
        <source>With omega %1 (95 % interval %2 to %3), %n items need more than %4 items to reach %5 (%6).</source>
        <extracomment>%1: McDonald&apos;s omega, %2 to %3 its interval; %n: the test&apos;s items now; %4: the most items the planner counts; %6: what is needed over the interval</extracomment>
        <translation>
            <numerusform>ω系数为 %1（95% 置信区间 %2 至 %3），%n 个题目的测验需要超过 %4 个题目才能达到 %5（%6）。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of items: &quot;q7 and q11&quot; (the others go before with commas)</extracomment>
        <translation>%1和%2</translation>
    </message>
    <message>
        <source>omega</source>
        <translation>ω系数</translation>
    </message>
    <message>
        <source>alpha</source>
        <translation>α系数</translation>
    </message>
    <message numerus="yes">
        <source>Without %1, %2 %3 with %n items: %4 like them give %5 (%6 ×; %7).</source>
        <extracomment>%1: the items left out; %2: alpha or omega, %3 its value; %n: the items kept; %4: twice as many (&quot;18 items&quot;); %5: what they give; %6: the factor; %7: over the interval</extracomment>
        <translation>
            <numerusform>去掉 %1 后，%n 个题目的%2为 %3：%4同类题目的信度为 %5（%6 ×；%7）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Without %1, %2 %3 with %n items: %4 like them reach %5 (%6).</source>
        <extracomment>%1: the items left out; %2: alpha or omega, %3 its value; %n: the items kept; %4: the items needed (&quot;14 items&quot;); %5: the target; %6: what is needed over the interval</extracomment>
        <translation>
            <numerusform>去掉 %1 后，%n 个题目的%2为 %3：%4同类题目可达到 %5（%6）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Without %1, %2 %3 with %n items: more than %4 items like them are needed to reach %5 (%6).</source>
        <extracomment>%1: the items left out; %2: alpha or omega, %3 its value; %n: the items kept; %4: the most items the planner counts; %5: the target; %6: over the interval</extracomment>
        <translation>
            <numerusform>去掉 %1 后，%n 个题目的%2为 %3：需要超过 %4 个同类题目才能达到 %5（%6）。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>items of a list</comment>
        <extracomment>Items of a list before its last two: &quot;q3, q7&quot;</extracomment>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>PlannerWnd</name>
    <message>
        <source>Test length (items)</source>
        <translation>测验长度（题目数）</translation>
    </message>
    <message>
        <source>Test length (times the length)</source>
        <translation>测验长度（倍数）</translation>
    </message>
    <message>
        <source>Predicted reliability</source>
        <translation>预测信度</translation>
    </message>
    <message>
        <source>now: %1</source>
        <extracomment>The curve&apos;s mark at the current test: &quot;now: 20 items&quot;</extracomment>
        <translation>当前：%1</translation>
    </message>
    <message>
        <source>Predicted reliability, 0 to 1, against test length in items from 0 to %1. The current test: %2, reliability %3.</source>
        <extracomment>%1: the longest test on the axis; %2: the current test (&quot;20 items&quot;)</extracomment>
        <translation>预测信度（0 到 1）随测验长度（0 到 %1 个题目）变化的曲线。当前测验：%2，信度 %3。</translation>
    </message>
    <message>
        <source>Predicted reliability, 0 to 1, against test length in times the length from 0 to %1. The current test: %2, reliability %3.</source>
        <extracomment>%1: the longest test on the axis as a factor; %2: the current test (&quot;1.00 ×&quot;)</extracomment>
        <translation>预测信度（0 到 1）随测验长度（原长度的 0 到 %1 倍）变化的曲线。当前测验：%2，信度 %3。</translation>
    </message>
    <message>
        <source>target %1</source>
        <extracomment>The target&apos;s line across the curve</extracomment>
        <translation>目标 %1</translation>
    </message>
    <message>
        <source>The target %1 is reached at %2.</source>
        <translation>达到目标 %1 需要 %2。</translation>
    </message>
    <message>
        <source>The target %1 needs more than %2 items.</source>
        <translation>目标 %1 需要超过 %2 个题目。</translation>
    </message>
    <message>
        <source>A band spans the curves of the 95 % interval, %1 to %2.</source>
        <translation>色带表示 95% 置信区间（%1 至 %2）对应的曲线范围。</translation>
    </message>
    <message>
        <source>%1, target %2 reached</source>
        <extracomment>%1: the marker&apos;s reading (&quot;78 items, reliability .9010&quot;), where the target %2 is first reached</extracomment>
        <translation>%1，已达到目标 %2</translation>
    </message>
    <message>
        <source>Left and Right move a marker along the curve.</source>
        <translation>按左、右方向键可沿曲线移动标记。</translation>
    </message>
    <message>
        <source>Reliability of current test:</source>
        <translation>现有测验的信度：</translation>
    </message>
    <message>
        <source>Number of items (optional):</source>
        <translation>题目数（可选）：</translation>
    </message>
    <message>
        <source>Target reliability (optional):</source>
        <translation>目标信度（可选）：</translation>
    </message>
    <message>
        <source>Reliability curve</source>
        <translation>信度曲线</translation>
    </message>
    <message>
        <source>Lengths</source>
        <extracomment>The headings over the two tables</extracomment>
        <translation>长度</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Marker: %1</source>
        <translation>标记：%1</translation>
    </message>
    <message>
        <source>Enter the reliability of the current test.</source>
        <translation>请输入现有测验的信度。</translation>
    </message>
    <message>
        <source>Planner copied</source>
        <translation>已复制规划结果</translation>
    </message>
    <message>
        <source>The items chosen in the data window changed and give no alpha to plan from: choose at least two items there.</source>
        <translation>数据窗口中所选的题目已改变，无法得到可供规划的α系数：请在数据窗口中至少选择两个题目。</translation>
    </message>
</context>
<context>
    <name>ProductTexts</name>
    <message>
        <source>© 2025–2026 The %1 developers</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>© 2025–2026 %1 开发者</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <extracomment>The Ctrl key in a shortcut as menus show it (&quot;Ctrl+O&quot;): as the help and the other texts name it.</extracomment>
        <translation>Ctrl</translation>
    </message>
</context>
<context>
    <name>Qwindow</name>
    <message>
        <source>%1 Information</source>
        <extracomment>The help window&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 说明</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>none</source>
        <extracomment>Stands for a display variable that is not set.</extracomment>
        <translation>未设置</translation>
    </message>
    <message>
        <source>%1 could not open the display it was given (DISPLAY: %2, WAYLAND_DISPLAY: %3).</source>
        <extracomment>%1 is the program&apos;s name, %2 and %3 the values of the display variables.</extracomment>
        <translation>%1 无法打开指定的显示（DISPLAY：%2，WAYLAND_DISPLAY：%3）。</translation>
    </message>
    <message>
        <source>%1 needs a graphical display, and none is set (DISPLAY).</source>
        <extracomment>%1 is the program&apos;s name; DISPLAY is the name of the variable.</extracomment>
        <translation>%1 需要图形显示，但没有设置（DISPLAY）。</translation>
    </message>
</context>
<context>
    <name>TotalsHistogram</name>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>Histogram of the total scores</source>
        <translation>总分直方图</translation>
    </message>
    <message>
        <source>Total score</source>
        <translation>总分</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>人数</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n persons</source>
        <extracomment>A bar of the histogram in words: its totals and how many persons have them</extracomment>
        <translation>
            <numerusform>%1：%n 人</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n persons&apos; total scores, %1 to %2: %3.</source>
        <extracomment>The histogram in words: the persons, the lowest and highest total, then each bar</extracomment>
        <translation>
            <numerusform>%n 人的总分，%1 至 %2：%3。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>readers::Tables</name>
    <message>
        <source>liborcus takes it for no file of this kind, and gives no reason.</source>
        <translation>liborcus 认为它不是此类文件，且未给出原因。</translation>
    </message>
    <message>
        <source>Such files cannot be read: the module that reads them could not be loaded.

%1</source>
        <translation>无法读取此类文件：无法加载读取它们的模块。

%1</translation>
    </message>
    <message>
        <source>row %1 is wider than %2 columns, the most a sheet has.</source>
        <translation>第 %1 行超过 %2 列，即工作表的最大列数。</translation>
    </message>
    <message>
        <source>a formula lies outside the sheet.</source>
        <translation>有公式位于工作表之外。</translation>
    </message>
    <message>
        <source>its rows repeat more often than a sheet has rows (1048576).</source>
        <translation>其行重复的次数超过工作表的行数（1048576）。</translation>
    </message>
    <message>
        <source>it is no workbook: a workbook is a zip file, and this is none or a damaged one.</source>
        <translation>它不是工作簿：工作簿是 zip 文件，而此文件不是 zip 文件或已损坏。</translation>
    </message>
    <message>
        <source>its part %1 unpacks to %2 MB; at most %3 MB are read.</source>
        <translation>其部件 %1 解压后为 %2 MB；最多读取 %3 MB。</translation>
    </message>
    <message>
        <source>its part %1 claims %2 packed bytes, in a file of %3: the file is damaged.</source>
        <translation>其部件 %1 声称压缩后有 %2 字节，而文件只有 %3 字节：文件已损坏。</translation>
    </message>
    <message>
        <source>its part %1 claims to unpack to %2 bytes from %3: the file is damaged.</source>
        <translation>其部件 %1 声称由 %3 字节解压为 %2 字节：文件已损坏。</translation>
    </message>
    <message>
        <source>the sheet&apos;s rows are not in order</source>
        <translation>工作表中的行未按顺序排列</translation>
    </message>
    <message>
        <source>it has no sheet %1; its sheets are: %2.</source>
        <translation>其中没有工作表 %1；现有工作表为：%2。</translation>
    </message>
    <message>
        <source>FreeXL takes it for no Excel 97-2003 workbook (its code %1).</source>
        <translation>FreeXL 认为它不是 Excel 97-2003 工作簿（代码 %1）。</translation>
    </message>
    <message>
        <source>its sheet has %1 rows of %2 columns, more than are read (%3 cells).</source>
        <translation>其工作表有 %1 行 %2 列，超过读取上限（%3 个单元格）。</translation>
    </message>
    <message>
        <source>its style &apos;%1&apos; holds properties of another kind of style: the file is damaged.</source>
        <translation>其样式“%1”含有另一类样式的属性：文件已损坏。</translation>
    </message>
    <message>
        <source>its part %1 is damaged: it does not unpack whole or as XML.</source>
        <translation>其部件 %1 已损坏：无法完整解压，或不是有效的 XML。</translation>
    </message>
</context>
<context>
    <name>tk::Guarded</name>
    <message>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>%1: unhandled error: %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the error&apos;s own words.</extracomment>
        <translation>%1：未处理的错误：%2</translation>
    </message>
    <message>
        <source>%1 met an error it cannot recover from and will close.</source>
        <extracomment>%1 is the program&apos;s name; the error&apos;s own words follow below.</extracomment>
        <translation>%1 遇到无法恢复的错误，即将关闭。</translation>
    </message>
</context>
<context>
    <name>tk::ModuleEntry</name>
    <message>
        <source>%1 has no entry %2.</source>
        <translation>%1 中没有入口 %2。</translation>
    </message>
</context>
<context>
    <name>tk::Printing</name>
    <message>
        <source>Printing is not available: its module could not be loaded.

%1</source>
        <translation>无法打印：无法加载打印模块。

%1</translation>
    </message>
</context>
</TS>
