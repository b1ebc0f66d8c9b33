/*
 * Checks the customer party search at two levels: pesquisarPartes called directly through small
 * helpers, and the PesquisaPartes widget with its option frame, driven by simulated keys and
 * clicks. initTestCase loads ten fixed rows, two of them marked deleted, and the later
 * expectations are worked out from those rows, so changing one row can shift several tests. A
 * widget search is started, waited for in aguardarPesquisa, and then read from the grid or the
 * party list. Messages collect in a shared service that init empties before each test and data
 * row.
 */
#include "parties/pesquisa_partes.h"

#include "core/ui/caixa_mascara.h"
#include "parties/opcoes_pesquisa_partes.h"

#include "core/db/conexao.h"
#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"

#include "../support/tela_teste.h"
#include "../support/teste_main.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QComboBox>
#include <QSignalSpy>

using namespace arv;
using namespace arv::partes;
using arv::teste::BancoTeste;
using arv::teste::Servicos;

namespace {

void executar(const QString &sql)
{
    BancoTeste::atual().executarScript(QStringLiteral("arventis"), sql);
}

// Keeps the order of the result, so comparing with a literal list checks the sort as well as which
// parties were found.
QList<qint32> codigos(const ResultadoPartes &r)
{
    QList<qint32> c;
    for (const ParteEncontrada &p : r.partes)
        c << p.CRS;
    return c;
}

// Ordering by code gives the expected lists a fixed sequence. The default limit of 2000 is far
// above the ten rows loaded, so a list is cut only where a test passes a smaller limit.
ResultadoPartes buscar(const QString &texto, texto::Casamento posicao = texto::Casamento::QualquerParte,
                       OrdemPartes ordem = OrdemPartes::Codigo, int limite = 2000)
{
    FiltroPartes f;
    f.registro = RegistroPartes::clientes();
    f.texto = texto;
    f.posicao = posicao;
    f.ordem = ordem;
    f.limite = limite;
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return pesquisarPartes(c, f);
}

// Setting campo turns the text into a phone or document search instead of the name search that
// buscar makes. The position and the limit stay at the defaults of FiltroPartes.
ResultadoPartes buscarCampo(CampoPartes campo, const QString &texto)
{
    FiltroPartes f;
    f.registro = RegistroPartes::clientes();
    f.campo = campo;
    f.texto = texto;
    f.ordem = OrdemPartes::Codigo;
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    return pesquisarPartes(c, f);
}

// Presses near the top left corner of the label; without a point QTest would aim at its centre.
void clicarRotulo(QLabel *l)
{
    QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(2, 2));
}

} // namespace

// Qt Test runs the private slots in the order they are declared and feeds each one from its _data
// function where there is one. Q_OBJECT in a .cpp needs the generated .moc included after the
// class, at the end of the file, or the program does not link.
class tst_PesquisaPartes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rows come as near twins, so a wrong match shows up as an extra code: 2 and 3 differ in
    // 100% against 1000, 4 and 5 in an underscore against an X, and 8 and 10 share CNPJ and phone
    // but 10 is deleted. Party 7 has an RG and no CPF, and CEP 2 leads to a district whose name is
    // NULL. State, city, area code and party type use INSERT IGNORE, so a row already present does
    // not stop the script.
    void initTestCase()
    {
        // The doubled quote in D''AMICO stores a single one, which the name search for D'AMICO
        // relies on.
        executar(QStringLiteral(
            "INSERT IGNORE INTO ZTR_UF (cUF, UF, ESTADO, SIT_REG) VALUES (35, 'SP', 'SAO PAULO', 'E');"
            "INSERT IGNORE INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (3550308, 'SAO PAULO', 35, 'E');"
            "INSERT IGNORE INTO ztr_cidade_ddd (cMun, DDD, SIT_REG) VALUES (3550308, '11', 'E');"
            "INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, SIT_REG) VALUES (1, 'SE', 3550308, 'E'), "
            "(2, NULL, 3550308, 'E');"
            "INSERT INTO ZTR_CEP (IDcep, CEP, ENDERECO, cBAIRRO, SIT_REG) VALUES (1, '01001-000', 'PRACA DA SE', 1, 'E'), "
            "(2, '01002-000', 'RUA SEM BAIRRO', 2, 'E');"
            "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, NOME_FILIAL, IDtRS, IDcRS, CLASSE, CNPJ, IE, CPF, RG, "
            "IDcep, TELEFONE, CONTATO_PRINCIPAL, SPS, SIT_REG) VALUES "
            "(1, 'RESTAURANTE D''AMICO LTDA', NULL, 1, 3, 'J', '01.234.567/0001-84', '110.220', NULL, NULL, 1, "
            "'3030-1111', 'GIOVANNA', 821, 'E'),"
            "(2, 'LOJA 100% ALGODAO LTDA', NULL, 1, 3, 'J', '11.234.567/0001-95', NULL, NULL, NULL, 2, '3030-2222', "
            "NULL, 821, 'E'),"
            "(3, 'LOJA 1000 ALGODAO LTDA', NULL, 1, 3, 'J', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 821, 'E'),"
            "(4, 'AMICO_BAR LTDA', 'AMICO FILIAL SUL', 1, 4, 'J', NULL, NULL, NULL, NULL, NULL, '5555', NULL, 821, 'E'),"
            "(5, 'AMICOXBAR LTDA', NULL, 1, 3, 'F', NULL, NULL, '123.456.789-09', NULL, NULL, NULL, NULL, 821, 'E'),"
            "(6, 'AMICO EXCLUIDO LTDA', NULL, 1, 3, 'J', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 821, 'X'),"
            "(7, 'JOSE SEM CPF', NULL, 1, 1, 'F', NULL, NULL, NULL, '12.345', NULL, NULL, NULL, 821, 'E'),"
            "(8, 'FONE PONTO ME', NULL, 1, 3, 'J', '22.333.444/0001-55', '998877', NULL, NULL, NULL, '3030.4444', "
            "NULL, 821, 'E'),"
            "(9, 'JOSE DOCUMENTOS', NULL, 1, 1, 'F', NULL, NULL, '111.444.777-35', '4455', NULL, '3030.4444', NULL, "
            "821, 'E'),"
            "(10, 'FONE EXCLUIDO ME', NULL, 1, 3, 'J', '22.333.444/0001-55', NULL, NULL, NULL, NULL, '3030.4444', "
            "NULL, 821, 'X');"
            "INSERT IGNORE INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS, SIT_REG) VALUES (1, 'CLIENTE', 'E');"));
    }

    // Several tests compare the whole message list, so a message left by the test or data row
    // before would make them fail.
    void init() { Servicos::atual().mensagens.limpar(); }

    // Typed quotes, %, and _ match themselves; the match modes place the text.
    void textoDigitadoCasaLiteralmente_data()
    {
        QTest::addColumn<QString>("texto");
        // The match mode travels as an int and is cast back in the test: 0 is any part, 1 the
        // beginning, 2 the end.
        QTest::addColumn<int>("posicao");
        QTest::addColumn<QList<qint32>>("esperados");
        QTest::newRow("aspas") << QStringLiteral("D'AMICO") << 0 << QList<qint32>{1};
        // Read as a wildcard, the % in 100% would also match LOJA 1000 ALGODAO and add party 3. In
        // the next row the underscore of AMICO_ would match the X of AMICOXBAR and add party 5.
        QTest::newRow("porcento") << QStringLiteral("100%") << 0 << QList<qint32>{2};
        QTest::newRow("sublinhado") << QStringLiteral("AMICO_") << 0 << QList<qint32>{4};
        // A lone backslash is an ordinary character too. No loaded name holds one, so the search
        // succeeds with an empty list.
        QTest::newRow("barra") << QStringLiteral("\\") << 0 << QList<qint32>{};
        // Party 1 drops out because its AMICO follows D', and party 6 begins with the word but is
        // deleted.
        QTest::newRow("comeco") << QStringLiteral("AMICO") << 1 << QList<qint32>{4, 5};
        QTest::newRow("fim") << QStringLiteral("ALGODAO LTDA") << 2 << QList<qint32>{2, 3};
        QTest::newRow("qualquer parte, sem excluidos") << QStringLiteral("AMICO") << 0 << QList<qint32>{1, 4, 5};
    }
    void textoDigitadoCasaLiteralmente()
    {
        QFETCH(QString, texto);
        QFETCH(int, posicao);
        QFETCH(QList<qint32>, esperados);
        QCOMPARE(codigos(buscar(texto, static_cast<texto::Casamento>(posicao))), esperados);
    }

    // Phone and documents: the column equals the box's text exactly, mask
    // characters included; typed quotes are values, never statement text.
    void buscaPorFoneEDocumento_data()
    {
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QList<qint32>>("esperados");
        const int fone = int(CampoPartes::Telefone), cnpj = int(CampoPartes::Cnpj), cpf = int(CampoPartes::Cpf),
                  rg = int(CampoPartes::Rg), ie = int(CampoPartes::Ie);
        // Parties 8, 9 and 10 all store this phone; 10 is deleted and stays out.
        QTest::newRow("fone mascarado") << fone << QStringLiteral("3030.4444") << QList<qint32>{8, 9};
        QTest::newRow("fone sem ponto") << fone << QStringLiteral("30304444") << QList<qint32>{};
        // Party 1 stores 3030-1111. The separator counts in the comparison, so the form with a
        // point does not find it.
        QTest::newRow("fone guardado com hifen") << fone << QStringLiteral("3030.1111") << QList<qint32>{};
        // An unfilled mask leaves underscores in the text. Compared as a pattern they would match
        // the last four digits of 3030.4444 and return 8 and 9; compared as a value they match
        // nothing. The incomplete CPF below checks the same against party 9.
        QTest::newRow("fone incompleto") << fone << QStringLiteral("3030.____") << QList<qint32>{};
        QTest::newRow("cnpj") << cnpj << QStringLiteral("01.234.567/0001-84") << QList<qint32>{1};
        QTest::newRow("cnpj sem excluidos") << cnpj << QStringLiteral("22.333.444/0001-55") << QList<qint32>{8};
        // This is the CPF of party 9, so a hit here would mean that the CNPJ search also looks in
        // the CPF column.
        QTest::newRow("cnpj de pessoa fisica") << cnpj << QStringLiteral("111.444.777-35") << QList<qint32>{};
        QTest::newRow("cpf") << cpf << QStringLiteral("123.456.789-09") << QList<qint32>{5};
        QTest::newRow("cpf incompleto") << cpf << QStringLiteral("111.444.___-__") << QList<qint32>{};
        QTest::newRow("rg") << rg << QStringLiteral("12.345") << QList<qint32>{7};
        QTest::newRow("rg de outro") << rg << QStringLiteral("4455") << QList<qint32>{9};
        QTest::newRow("ie") << ie << QStringLiteral("110.220") << QList<qint32>{1};
        QTest::newRow("ie nao e rg") << ie << QStringLiteral("4455") << QList<qint32>{};
        QTest::newRow("aspas") << cnpj << QStringLiteral("' OR '1'='1") << QList<qint32>{};
        // As a pattern, % would return 7 and 9, the parties that have an RG.
        QTest::newRow("porcento literal") << rg << QStringLiteral("%") << QList<qint32>{};
    }
    void buscaPorFoneEDocumento()
    {
        QFETCH(int, campo);
        QFETCH(QString, texto);
        QFETCH(QList<qint32>, esperados);
        QCOMPARE(codigos(buscarCampo(static_cast<CampoPartes>(campo), texto)), esperados);
    }

    // The kind names are matched with their case: "cpf" gives an empty optional, not the CPF
    // column.
    void tiposDeDocumento()
    {
        QCOMPARE(campoDoDocumento(QStringLiteral("CNPJ")), std::optional(CampoPartes::Cnpj));
        QCOMPARE(campoDoDocumento(QStringLiteral("IE")), std::optional(CampoPartes::Ie));
        QVERIFY(!campoDoDocumento(QStringLiteral("cpf")));
    }

    // The option frame: an untouched box is refused with its message; Enter in a
    // typed box searches that column and asks the screen to drop the party shown.
    void opcoesFoneEDocumento()
    {
        PesquisaPartes w;
        OpcoesPesquisaPartes op(&w);
        w.show();
        op.show();
        QSignalSpy limpar(&op, &OpcoesPesquisaPartes::limparParte);
        op.OPTPESQFONE->click();
        // isHidden reads the flag set on the frame itself, so the answer does not depend on
        // whether its parents are on screen.
        QVERIFY(!op.FRATELEFONE->isHidden());
        QVERIFY(op.FRADOC->isHidden());
        QVERIFY(w.FRAGRID->isHidden());
        QCOMPARE(op.CMBFONE->currentText(), QStringLiteral("COMERCIAL"));
        QVERIFY(!op.CMBFONE->isEnabled());
        QCOMPARE(op.LBLMTEL->text(), QStringLiteral("INFORME O FONE COMERCIAL E TECLE ENTER"));

        // Enter with nothing typed is refused before a search starts, which is why limparParte has
        // not been emitted when the count is read below.
        QTest::keyClick(op.MSKTEL, Qt::Key_Return);
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("FAVOR INFORMAR O NUMERO DO TELEFONE OU UTILIZE O BOTAO AZUL DO CLIENTE "
                                            "PARA ACESSO AO CADASTRO")});
        QCOMPARE(limpar.count(), 0);
        // Only digits are typed; the mask adds the point. The text then equals the stored
        // 3030.4444, and the search lists the two live parties with it, 8 and 9.
        QTest::keyClicks(op.MSKTEL, QStringLiteral("30304444"));
        QCOMPARE(op.MSKTEL->texto(), QStringLiteral("3030.4444"));
        QTest::keyClick(op.MSKTEL, Qt::Key_Return);
        QVERIFY(w.aguardarPesquisa());
        QCOMPARE(limpar.count(), 1);
        QCOMPARE(w.GRIDDADOS->linhasDados(), 2);

        // Documents: "CPF" chosen first; the kind decides the box and its column.
        op.OPTPESQ_DOCUMENTO->click();
        QCOMPARE(op.CMBDOC->currentText(), QStringLiteral("CPF"));
        // The phone search had left the count at 1. Choosing the document option raises it to 2
        // before any document is typed.
        QCOMPARE(limpar.count(), 2);
        QVERIFY(!op.MSKCPF->isHidden());
        QCOMPARE(op.LBLMDOC->text(), QStringLiteral("INFORME O CPF E TECLE ENTER"));
        // The mask turns these eleven digits into 123.456.789-09, the form stored for party 5.
        QTest::keyClicks(op.MSKCPF, QStringLiteral("12345678909"));
        QTest::keyClick(op.MSKCPF, Qt::Key_Return);
        QVERIFY(w.aguardarPesquisa());
        QCOMPARE(w.partes().size(), size_t(1));
        QCOMPARE(w.partes().front().CRS, 5);

        teste::escolher(op.CMBDOC, QStringLiteral("IE"));
        QVERIFY(!op.TXTDOC->isHidden());
        QVERIFY(op.MSKCPF->isHidden());
        // Drops the earlier phone message, so the last text read below can only come from the
        // empty IE box.
        Servicos::atual().mensagens.limpar();
        QTest::keyClick(op.TXTDOC, Qt::Key_Return);
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("FAVOR INFORMAR O NUMERO DA IE OU UTILIZE O BOTAO AZUL DO CLIENTE PARA ACESSO AO "
                                "CADASTRO"));
        QTest::keyClicks(op.TXTDOC, QStringLiteral("998877"));
        QTest::keyClick(op.TXTDOC, Qt::Key_Return);
        QVERIFY(w.aguardarPesquisa());
        QCOMPARE(w.partes().size(), size_t(1));
        QCOMPARE(w.partes().front().CRS, 8);

        // Back to the name: its frame shows and Enter searches the name again.
        op.OPTPESQ_NOME->click();
        QVERIFY(!w.FRAGRID->isHidden());
        QTest::keyClicks(w.FRAGRID->TXTPESQUISA, QStringLiteral("JOSE DOC"));
        QTest::keyClick(w.FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(w.aguardarPesquisa());
        // JOSE DOC matches JOSE DOCUMENTOS and not JOSE SEM CPF, so the first row has to be party
        // 9.
        QCOMPARE(w.partes().front().CRS, 9);
    }

    // Five live names contain an A. By name, 5 stands before 4, which fits AMICOXBAR and AMICO_BAR
    // with the underscore sorted after X; the branch name AMICO FILIAL SUL shown for party 4 does
    // not decide its place.
    void ordemELimite()
    {
        const ResultadoPartes porNome = buscar(QStringLiteral("A"), texto::Casamento::QualquerParte, OrdemPartes::Nome);
        QCOMPARE(codigos(porNome), (QList<qint32>{5, 4, 2, 3, 1}));
        QVERIFY(!porNome.haMais);
        const ResultadoPartes limitada = buscar(QStringLiteral("A"), texto::Casamento::QualquerParte, OrdemPartes::Codigo, 2);
        QCOMPARE(codigos(limitada), (QList<qint32>{1, 2}));
        QVERIFY(limitada.haMais);
        // The edge of the limit: five matches with a limit of 5 fill the list exactly, and nothing
        // is left over, so haMais stays false.
        QVERIFY(!buscar(QStringLiteral("A"), texto::Casamento::QualquerParte, OrdemPartes::Codigo, 5).haMais);
    }

    // An empty text lists every live party, so one search supplies all the cases. The lambda picks
    // a party by code and returns an empty list when the code is not there.
    void celulasDaGrade()
    {
        const ResultadoPartes r = buscar(QString());
        auto celulas = [&](qint32 crs) {
            for (const ParteEncontrada &p : r.partes)
                if (p.CRS == crs)
                    return celulasParte(p);
            return QStringList();
        };
        // The area code 11 is not stored with the party. It is reached through its CEP, the
        // district and the city, and is put before the phone with a hyphen.
        QCOMPARE(celulas(1), (QStringList{QStringLiteral("1"), QStringLiteral("RESTAURANTE D'AMICO LTDA"),
                                          QStringLiteral("CLIENTE"), QStringLiteral("11-3030-1111"),
                                          QStringLiteral("GIOVANNA"), QStringLiteral("SAO PAULO - SE"),
                                          QStringLiteral("SAO PAULO-SP"),
                                          QStringLiteral("CNPJ -> 01.234.567/0001-84-IE -> 110.220")}));
        // A district without a name leaves its part empty.
        QCOMPARE(celulas(2).at(5), QStringLiteral("SAO PAULO - "));
        // A branch shows its branch name; a phone without a city has no area code.
        QCOMPARE(celulas(4).at(1), QStringLiteral("AMICO FILIAL SUL"));
        QCOMPARE(celulas(4).at(3), QStringLiteral("5555"));
        QCOMPARE(celulas(4).at(7), QString()); // a company without CNPJ
        // A missing RG keeps its label with nothing after it, but a missing CPF empties the whole
        // cell: party 7 shows nothing although it has the RG 12.345.
        QCOMPARE(celulas(5).at(7), QStringLiteral("CPF -> 123.456.789-09-RG -> "));
        QCOMPARE(celulas(7).at(7), QString()); // a person without CPF
    }

    // Enter searches; the grid lists the rows; a click on a party hands it over,
    // a click on the heading row does nothing.
    void enterPesquisaEEscolhe()
    {
        PesquisaPartes w;
        QSignalSpy concluidas(&w, &PesquisaPartes::pesquisaConcluida);
        QSignalSpy escolhidas(&w, &PesquisaPartes::parteEscolhida);
        // The box drops the comma and turns the letters to upper case while they are typed.
        QTest::keyClicks(w.FRAGRID->TXTPESQUISA, QStringLiteral("ami,co"));
        QCOMPARE(w.FRAGRID->TXTPESQUISA->text(), QStringLiteral("AMICO"));
        QCOMPARE(concluidas.count(), 0); // no search while typing in the Enter mode
        QTest::keyClick(w.FRAGRID->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(w.aguardarPesquisa());
        QCOMPARE(concluidas.count(), 1);
        QCOMPARE(w.GRIDDADOS->linhasDados(), 3);
        // The widget sorts by name, giving 5, 4, 1. After loading, the last row is the current
        // one.
        QCOMPARE(w.GRIDDADOS->texto(1, 0), QStringLiteral("5")); // by name
        QCOMPARE(w.GRIDDADOS->linhaAtual(), 3);

        w.GRIDDADOS->definirLinhaAtual(2);
        Q_EMIT w.GRIDDADOS->cellClicked(1, 0);
        QCOMPARE(escolhidas.count(), 1);
        QCOMPARE(escolhidas.at(0).at(0).value<ParteEncontrada>().CRS, 4);

        w.GRIDDADOS->definirLinhaAtual(0);
        Q_EMIT w.GRIDDADOS->cellClicked(0, 0);
        QCOMPARE(escolhidas.count(), 1);

        // A match mode clicked with text in the box searches again.
        w.FRAGRID->OPTCOMECA->click();
        QVERIFY(w.aguardarPesquisa());
        // Only 4 and 5 begin with AMICO; party 1 leaves the list.
        QCOMPARE(w.GRIDDADOS->linhasDados(), 2);
    }

    // While typing: one search after the pause, not one per keystroke, and the
    // no-result message once per search that found nothing.
    void buscaDetalhadaEsperaPausa()
    {
        PesquisaPartes w;
        QSignalSpy concluidas(&w, &PesquisaPartes::pesquisaConcluida);
        // A click on this label switches between searching on Enter and searching while typing;
        // the frame title tells which mode is on.
        clicarRotulo(w.FRAGRID->LBLMNOME);
        QCOMPARE(w.FRAGRID->title(), QStringLiteral("GRID DIRETO - DIGITE -BUSCA DETALHADA"));
        QTest::keyClicks(w.FRAGRID->TXTPESQUISA, QStringLiteral("LOJA 100"));
        // True as soon as a key has started the pause, before the search has finished.
        QVERIFY(w.pesquisando());
        QVERIFY(w.aguardarPesquisa());
        QCOMPARE(concluidas.count(), 1);
        QCOMPARE(w.GRIDDADOS->linhasDados(), 2);

        // The keys add to the text already there, so the second search is for LOJA 100XYZ and
        // finds nothing.
        QTest::keyClicks(w.FRAGRID->TXTPESQUISA, QStringLiteral("XYZ"));
        QVERIFY(w.aguardarPesquisa());
        QCOMPARE(concluidas.count(), 2);
        QCOMPARE(w.GRIDDADOS->linhasDados(), 0);
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA")});

        // Clearing the box searches nothing; the grid keeps what it had.
        clicarRotulo(w.FRAGRID->LBLLIMPARPESQUISA);
        QCOMPARE(w.FRAGRID->TXTPESQUISA->text(), QString());
        QVERIFY(!w.pesquisando());
        clicarRotulo(w.FRAGRID->LBLMNOME);
        QCOMPARE(w.FRAGRID->title(), QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER"));
    }

    // A box emptied before the pause ran out searches nothing: neither the
    // typed text nor the empty one (which would list every party).
    void caixaEsvaziadaNaPausaNaoPesquisa_data()
    {
        QTest::addColumn<bool>("peloRotulo");
        QTest::newRow("limpar pesquisa") << true;
        QTest::newRow("apagando") << false;
    }

    void caixaEsvaziadaNaPausaNaoPesquisa()
    {
        QFETCH(bool, peloRotulo);
        PesquisaPartes w;
        QSignalSpy concluidas(&w, &PesquisaPartes::pesquisaConcluida);
        clicarRotulo(w.FRAGRID->LBLMNOME);
        QTest::keyClicks(w.FRAGRID->TXTPESQUISA, QStringLiteral("LOJA"));
        QVERIFY(w.pesquisando());
        if (peloRotulo) {
            clicarRotulo(w.FRAGRID->LBLLIMPARPESQUISA);
        } else {
            // One Backspace for each letter of LOJA, so the last one leaves the box empty while
            // the pause is still running.
            for (int i = 0; i < 4; ++i)
                QTest::keyClick(w.FRAGRID->TXTPESQUISA, Qt::Key_Backspace);
        }
        QCOMPARE(w.FRAGRID->TXTPESQUISA->text(), QString());
        // Waiting succeeds when there is nothing left to wait for. The zero count below is what
        // shows that no search ran.
        QVERIFY(w.aguardarPesquisa());
        QCOMPARE(concluidas.count(), 0);
        QCOMPARE(w.GRIDDADOS->linhasDados(), 0);
        QVERIFY(Servicos::atual().mensagens.textos().isEmpty());
    }

    // Every grid row shows its party's cells, read whenever the grid reads them
    // (after a later search too: its own parties, never the earlier ones), with the
    // screen's own cell maker, and the party handed over carries every field.
    void gradeMostraCadaParte_data()
    {
        QTest::addColumn<bool>("propria");
        QTest::newRow("celulas padrao") << false;
        QTest::newRow("celulas da tela") << true;
    }

    void gradeMostraCadaParte()
    {
        QFETCH(bool, propria);
        const auto daTela = [](const ParteEncontrada &p) {
            return QStringList{QString::number(p.CRS), p.cidade.value_or(QStringLiteral("-")),
                               p.telefone.value_or(QString())};
        };
        // Both branches need one common type, so the lambda is wrapped in std::function and
        // celulasParte converts to it.
        const std::function<QStringList(const ParteEncontrada &)> celulas =
            propria ? std::function<QStringList(const ParteEncontrada &)>(daTela) : celulasParte;
        PesquisaPartes w;
        if (propria)
            w.definirCelulas(daTela);
        QTest::keyClicks(w.FRAGRID->TXTPESQUISA, QStringLiteral("AMICO"));
        w.pesquisar();
        QVERIFY(w.aguardarPesquisa());
        QCOMPARE(w.GRIDDADOS->linhasDados(), 3);
        // A new search before any row of the first was read.
        w.FRAGRID->TXTPESQUISA->setText(QStringLiteral("A"));
        w.pesquisar();
        QVERIFY(w.aguardarPesquisa());

        // The same search made directly, in the name order the widget uses, serves as the
        // reference for every row.
        const ResultadoPartes r = buscar(QStringLiteral("A"), texto::Casamento::QualquerParte, OrdemPartes::Nome);
        QCOMPARE(w.partes().size(), r.partes.size());
        QCOMPARE(w.GRIDDADOS->linhasDados(), static_cast<int>(r.partes.size()));
        // The second list must be longer than the three rows of the first, or rows kept from the
        // first search could go unnoticed.
        QVERIFY(r.partes.size() > 3);
        // Rows are read from the last to the first, so the grid cannot depend on being read in
        // order. Grid line i holds the party at index i - 1.
        for (int i = static_cast<int>(r.partes.size()); i >= 1; --i) {
            const ParteEncontrada &p = r.partes[static_cast<size_t>(i - 1)];
            QStringList esperadas = celulas(p);
            // The screen's own cell maker returns three cells; the remaining columns of the grid
            // are expected to be empty.
            while (esperadas.size() < w.GRIDDADOS->colunas())
                esperadas.append(QString());
            QCOMPARE(w.GRIDDADOS->textosLinha(i), esperadas);
        }

        QSignalSpy escolhidas(&w, &PesquisaPartes::parteEscolhida);
        w.GRIDDADOS->definirLinhaAtual(1);
        Q_EMIT w.GRIDDADOS->cellClicked(0, 0);
        QCOMPARE(escolhidas.count(), 1);
        const auto dada = escolhidas.at(0).at(0).value<ParteEncontrada>();
        const ParteEncontrada &lida = r.partes.front();
        QCOMPARE(dada.CRS, lida.CRS);
        // Lists the fields other than CRS for one comparison. A field added to ParteEncontrada is
        // checked only once it is added here as well.
        const auto campos = [](const ParteEncontrada &p) {
            return std::vector<db::Campo>{p.IDtRS,  p.IDcRS,   p.SPS,      p.razaoSocial, p.nomeFilial, p.fantasia,
                                          p.cadastro, p.tipoRS, p.telefone, p.ddd,         p.contato,    p.cidade,
                                          p.bairro, p.estado,   p.uf,       p.classe,      p.cnpj,       p.ie,
                                          p.cpf,    p.rg,       p.status,   p.celular,     p.partSoc,    p.especie};
        };
        QVERIFY(campos(dada) == campos(lida));
        // Two empty parties would also compare equal; this makes sure that real data was compared.
        QVERIFY(dada.razaoSocial.has_value());
    }

    // Five names contain an A and the limit is 2: the grid keeps two rows and a single message
    // tells the user about the limit.
    void limiteAvisado()
    {
        PesquisaPartes w;
        w.definirLimite(2);
        QTest::keyClicks(w.FRAGRID->TXTPESQUISA, QStringLiteral("A"));
        w.pesquisar();
        QVERIFY(w.aguardarPesquisa());
        QCOMPARE(w.GRIDDADOS->linhasDados(), 2);
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{ui::Grade::textoLimite(2)});
    }
};

ARV_TEST_MAIN(tst_PesquisaPartes)
#include "tst_pesquisa_partes.moc"
