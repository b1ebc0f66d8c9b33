// A customer's payment schedule imported from a workbook (.xls and .xlsx): read,
// matched to the customer's open instalments, and concluded into a forecast batch,
// through the data and through the forecast screen's widgets.
#include "finance/postings/forecast/financeiro_frmprevisaopag_receita.h"
#include "finance/postings/forecast/previsao_cronograma.h"
#include "finance/postings/forecast/previsao_grades.h"

#include "core/sheet/leitor_planilha.h"
#include "core/ui/area_tela.h"
#include "core/ui/grade.h"

#include "fixture_previsao.h"
#include "planilha_teste.h"
#include "registro_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace arv;
using namespace arv::lancamentos;
using namespace arv::lancamentos::previsao;
using namespace arv::teste::previsao;
using teste::CelulaTeste;

namespace {

// The schedule of customer 901: note 7001 twice (its first instalment 100 on its due
// date, then a bad date), the paid invoice's note 7003, the note 7002 of customer 902,
// a bad date, a row without a note, a note that is no number and a note no billing has.
teste::LinhasTeste cronograma()
{
    const auto t = [](const char *s) { return CelulaTeste::txt(QString::fromUtf8(s)); };
    return {
        {t("NFFAT"), t("IR"), t("DT_VCTO")},
        {CelulaTeste::num(7001), t("IR-77"), CelulaTeste::dia(QDate(2024, 7, 10))},
        {CelulaTeste::num(7003), t("IR-78"), t("25/07/2024")},
        {CelulaTeste::num(7002), t("IR-79"), t("2024-07-30")},
        {CelulaTeste::num(7001), t("IR-80"), t("31/02/2024")},
        {std::nullopt, t("SEM NOTA"), t("01/08/2024")},
        {t("ABC"), t("IR-82"), t("01/08/2024")},
        {CelulaTeste::num(9999), CelulaTeste::num(123), CelulaTeste::dia(QDate(2024, 8, 5))},
    };
}

// The schedule in a workbook of that ending; with outraFolhaAntes (.xlsx) a sheet of
// other notes comes first and the workbook opens on the schedule's sheet.
QString gravar(const QTemporaryDir &pasta, const QString &fim, bool outraFolhaAntes = false)
{
    const QString caminho = pasta.filePath(QStringLiteral("PREVPAG_FATURA.") + fim);
    const teste::LinhasTeste outra = {{CelulaTeste::txt(QStringLiteral("NFFAT"))}, {CelulaTeste::num(7002)},
                                      {CelulaTeste::num(7003)}};
    const bool ok = fim == u"xlsx" ? teste::gravarXlsxTeste(caminho, cronograma(), outraFolhaAntes ? &outra : nullptr)
                                   : teste::gravarXlsTeste(caminho, cronograma());
    return ok ? caminho : QString();
}

ClientePrevisao cliente901()
{
    ClientePrevisao c;
    c.IDtRS = 1;
    c.CRS = 901;
    return c;
}

const QStringList kGradeEsperada = {
    "SIM|000000100|1.000,00|000007001|01/06/2024|IR-77|10/07/2024",
    "SIM|||000007003|01/06/2024|IR-78|25/07/2024",
    "SIM|||000007002|02/06/2024|IR-79|30/07/2024",
    "SIM|||||123|05/08/2024",
};

const QString kRecusadas = QStringLiteral("LINHAS DA PLANILHA RECUSADAS:\n"
                                          "LINHA 5 - DATA PREVISTA PARA PAGAMENTO INVALIDA\n"
                                          "LINHA 7 - NUMERO DA NOTA FISCAL FATURA INVALIDO");

} // namespace

class tst_PrevisaoImportacao : public QObject {
    Q_OBJECT

    QTemporaryDir pasta_;

private Q_SLOTS:
    void init()
    {
        teste::Servicos::atual().limpar();
        sessao();
        carregar();
    }

    void formatos_data()
    {
        QTest::addColumn<QString>("fim");
        QTest::newRow("xls") << QStringLiteral("xls");
        QTest::newRow("xlsx") << QStringLiteral("xlsx");
    }

    // Only the customer's open instalments match; the rest is listed unticked or refused by row.
    void casaComAsParcelasDoCliente_data() { formatos_data(); }
    void casaComAsParcelasDoCliente()
    {
        QFETCH(QString, fim);
        const QString caminho = gravar(pasta_, fim);
        QVERIFY(!caminho.isEmpty());
        const auto folha = planilha::lerPlanilha(caminho);
        QVERIFY(folha);
        // More rows asked for than the sheet uses: it stops at its last row.
        const LeituraCronograma l = lerCronograma(*folha, 500);
        QCOMPARE(textoRecusadas(l.recusadas), kRecusadas);
        QStringList grade;
        for (const LinhaCasada &c : casarCronograma(cliente901(), l.linhas))
            grade << grades::celulasImportacao(c).join(u'|');
        QCOMPARE(grade, kGradeEsperada);
        // Fewer rows asked for: the rows after them are not read.
        QCOMPARE(lerCronograma(*folha, 3).linhas.size(), size_t(2));
    }

    // A note on two schedule lines: two grid lines, the same invoice on both, each
    // with its own information number and date, both marked.
    void notaRepetidaDuasLinhas()
    {
        const std::vector<LinhaCronograma> linhas{{2, 7001, QStringLiteral("IR-A"), QDate(2024, 7, 10)},
                                                  {3, 7001, QStringLiteral("IR-B"), QDate(2024, 8, 10)}};
        QStringList grade;
        for (const LinhaCasada &c : casarCronograma(cliente901(), linhas))
            grade << grades::celulasImportacao(c).join(u'|');
        QCOMPARE(grade, QStringList({"SIM|000000100|1.000,00|000007001|01/06/2024|IR-A|10/07/2024",
                                     "SIM|000000100|1.000,00|000007001|01/06/2024|IR-B|10/08/2024"}));
    }

    // The group of a head office takes its branch's invoice; the head office alone does not.
    void grupoDaMatriz()
    {
        const std::vector<LinhaCronograma> linhas{{2, 7004, QStringLiteral("IR"), QDate(2024, 7, 15)}};
        ClientePrevisao matriz;
        matriz.IDtRS = 1;
        matriz.CRS = 903;
        matriz.CMZ = 903;
        QVERIFY(!casarCronograma(matriz, linhas).front().NR_FATURA);
        matriz.grupo = true;
        QCOMPARE(casarCronograma(matriz, linhas).front().NR_FATURA, std::optional<qint32>(104));
    }

    // Through the screen: the customer, the folder and the file, the row count, the
    // import and the conclusion of the ticked lines in one batch.
    void importaPelaTela_data()
    {
        QTest::addColumn<QString>("fim");
        QTest::addColumn<bool>("outraFolhaAntes");
        QTest::newRow("xls") << QStringLiteral("xls") << false;
        QTest::newRow("xlsx") << QStringLiteral("xlsx") << false;
        // The sheet the workbook opens on is read, not the first one.
        QTest::newRow("xlsx aberta na segunda folha") << QStringLiteral("xlsx") << true;
    }
    void importaPelaTela()
    {
        QFETCH(QString, fim);
        QFETCH(bool, outraFolhaAntes);
        QTemporaryDir pasta;
        QVERIFY(!gravar(pasta, fim, outraFolhaAntes).isEmpty());
        auto &msg = teste::Servicos::atual().mensagens;

        auto t = std::make_unique<FINANCEIRO_FRMPREVISAOPAG_RECEITA>(sessao());
        t->INICIAR_TELA();
        t->show();
        teste::escolher(t->CMBSEL, QStringLiteral("IMPORTAR PLANILHA DO CLIENTE"));
        QVERIFY(t->TABGERAL->isTabVisible(2));
        QVERIFY(!t->TABGERAL->isTabVisible(0));
        QCOMPARE(t->CMBTIPODEARQUIVO->currentText(), QStringLiteral("*.XLS"));
        QStringList tipos;
        for (int i = 0; i < t->CMBTIPODEARQUIVO->count(); ++i)
            tipos << t->CMBTIPODEARQUIVO->itemText(i);
        QCOMPARE(tipos, (QStringList{QStringLiteral("*.TXT"), QStringLiteral("*.XLS"), QStringLiteral("*.XLSX")}));
        teste::escolher(t->CMBTIPODEARQUIVO, fim == u"xlsx" ? QStringLiteral("*.XLSX") : QStringLiteral("*.XLS"));
        t->abrirPasta(pasta.path());
        QCOMPARE(t->File1->count(), 1);
        QVERIFY(t->BTIMPORTAR->isHidden());
        t->File1->setCurrentRow(0);
        Q_EMIT t->File1->itemClicked(t->File1->item(0));
        QVERIFY(!t->BTIMPORTAR->isHidden());

        // Without a customer, then without a row count, nothing is read.
        t->BTIMPORTAR->click();
        QCOMPARE(msg.ultimoTexto(), QStringLiteral("POR FAVOR INFORMAR A RAZÃO SOCIAL E O TIPO DE RAZAO !"));
        teste::escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->BTIMPORTAR->click();
        QCOMPARE(msg.ultimoTexto(), QStringLiteral("POR FAVOR INFORMAR A QUANTIDADE DE REGISTROS DO ARQUIVO!"));
        QCOMPARE(msg.vistas().back().titulo, QStringLiteral("ATENÇÃO"));
        QCOMPARE(t->GRIDIMPORTA->linhasDados(), 0);
        // A pasted count that is no number is no count either.
        msg.limpar();
        t->TXTQTDE->setText(QStringLiteral("9A"));
        t->BTIMPORTAR->click();
        QCOMPARE(msg.textos(), QStringList{QStringLiteral("POR FAVOR INFORMAR A QUANTIDADE DE REGISTROS DO ARQUIVO!")});
        QCOMPARE(t->GRIDIMPORTA->linhasDados(), 0);
        // Nor is a pasted negative one, which would read no line of the sheet.
        msg.limpar();
        t->TXTQTDE->setText(QStringLiteral("-99"));
        t->BTIMPORTAR->click();
        QCOMPARE(msg.textos(), QStringList{QStringLiteral("POR FAVOR INFORMAR A QUANTIDADE DE REGISTROS DO ARQUIVO!")});
        QCOMPARE(t->GRIDIMPORTA->linhasDados(), 0);

        msg.limpar();
        t->TXTQTDE->setText(QStringLiteral("99"));
        t->BTIMPORTAR->click();
        // Read off the screen's thread, behind the waiting box.
        QCOMPARE(teste::Servicos::atual().espera.textos(),
                 QStringList{QStringLiteral("LENDO A PLANILHA PREVPAG_FATURA.%1, AGUARDE...").arg(fim)});
        QCOMPARE(msg.textos(), QStringList{kRecusadas});
        QStringList grade;
        for (int i = 1; i < t->GRIDIMPORTA->linhas(); ++i)
            grade << t->GRIDIMPORTA->textosLinha(i).join(u'|');
        QCOMPARE(grade, kGradeEsperada);
        QCOMPARE(t->LBLITENSELECIONADOS_IMPORTACAO->text(), QStringLiteral("Foram selecionados >> 4 Items"));
        QCOMPARE(t->TABGERAL->currentIndex(), 5);
        QVERIFY(!t->TABGERAL->isTabVisible(2));
        QVERIFY(!t->BtConcluir->isHidden());

        // Any line, matched or not, is unticked and ticked again without a word;
        // unticking the last ticked line hides "Concluir", ticking any line shows it.
        msg.limpar();
        for (int i = 1; i <= 4; ++i)
            teste::clicarLinha(t->GRIDIMPORTA, i);
        QVERIFY(t->BtConcluir->isHidden());
        teste::clicarLinha(t->GRIDIMPORTA, 3);
        QCOMPARE(t->GRIDIMPORTA->texto(3, 0), QStringLiteral("SIM"));
        QVERIFY(!t->BtConcluir->isHidden());
        QCOMPARE(msg.textos(), QStringList());
        // Saved with an unmatched line ticked: that line writes nothing.
        teste::clicarLinha(t->GRIDIMPORTA, 1);
        teste::clicarLinha(t->GRIDIMPORTA, 2);

        t->BtConcluir->click();
        QCOMPARE(lista(QStringLiteral("SELECT IDtPrevPag, IDePrevPag, IDtRS, CRS, CUS, SPS FROM fin_prevpag")),
                 QStringLiteral("1|1|1|901|7|793"));
        const QString lote = um(QStringLiteral("SELECT NR_PrevPag FROM fin_prevpag"));
        // On its due date 794; the due date stays.
        QCOMPARE(fatura(100), QStringLiteral("794|2024-07-10"));
        // One line per schedule line: the note's second instalment keeps no forecast.
        QCOMPARE(fatura(101), QStringLiteral("790|2024-08-10"));
        QCOMPARE(lista(QStringLiteral("SELECT NR_PRevPag, NR_FATURA, DT_VCTO, DT_PrevPag, IR_CLIENTE, SIT_REG FROM "
                                      "fin_prevpag_arqdados_receita ORDER BY NR_FATURA")),
                 QStringLiteral("%1|100|2024-07-10|2024-07-10|IR-77|E").arg(lote));
        // Nothing else of anybody's: the other customer's invoice and the paid one are as they were.
        QCOMPARE(fatura(103), QStringLiteral("790|2024-07-20"));
        QCOMPARE(fatura(102), QStringLiteral("940|2024-06-20"));
        // The screen starts over.
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
    }

    // A time of day in the date column is no date (it read as 30/12/1899 before), and
    // a formula cell whose result the file does not keep is named, in any column; a
    // row without a note is skipped whatever else it holds.
    void horasEFormulasSemValor()
    {
        planilha::PlanilhaLida f;
        using planilha::TipoCelula;
        f.definir(1, 1, QStringLiteral("NFFAT"), TipoCelula::Texto);
        f.definir(2, 1, QStringLiteral("7001"), TipoCelula::Numero);
        f.definir(2, 3, QStringLiteral("12:00:00"), TipoCelula::Hora);
        f.definir(3, 1, QString(), TipoCelula::FormulaSemValor);
        f.definir(3, 3, QStringLiteral("2024-07-10"), TipoCelula::Data, QDate(2024, 7, 10));
        f.definir(4, 1, QStringLiteral("7001"), TipoCelula::Numero);
        f.definir(4, 2, QString(), TipoCelula::FormulaSemValor);
        f.definir(4, 3, QStringLiteral("2024-07-10"), TipoCelula::Data, QDate(2024, 7, 10));
        f.definir(5, 3, QString(), TipoCelula::FormulaSemValor);
        f.definir(6, 1, QStringLiteral("7001"), TipoCelula::Numero);
        f.definir(6, 2, QStringLiteral("08:30:00"), TipoCelula::Hora);
        f.definir(6, 3, QStringLiteral("2024-07-10"), TipoCelula::Data, QDate(2024, 7, 10));
        const LeituraCronograma l = lerCronograma(f, 10);
        QCOMPARE(textoRecusadas(l.recusadas),
                 QStringLiteral("LINHAS DA PLANILHA RECUSADAS:\n"
                                "LINHA 2 - DATA PREVISTA PARA PAGAMENTO INVALIDA\n"
                                "LINHA 3 - CELULA A3 NÃO PODE SER LIDA: O ARQUIVO NÃO GUARDA O RESULTADO DA FORMULA\n"
                                "LINHA 4 - CELULA B4 NÃO PODE SER LIDA: O ARQUIVO NÃO GUARDA O RESULTADO DA FORMULA"));
        QCOMPARE(l.linhas.size(), size_t(1));
        QCOMPARE(l.linhas.front().linha, 6);
        QCOMPARE(l.linhas.front().ir, QStringLiteral("08:30:00"));
    }

    // A workbook whose note number in A3 and information number in B4 are formulas
    // the file keeps no result of (an .xlsx saved for the spreadsheet program to
    // compute them on opening): both rows are named as the screen reads the
    // sheet, and neither is imported with an empty cell in its place.
    void formulasSemResultadoPelaTela_data() { formatos_data(); }
    void formulasSemResultadoPelaTela()
    {
        QFETCH(QString, fim);
        const auto t_ = [](const char *s) { return CelulaTeste::txt(QString::fromUtf8(s)); };
        const teste::LinhasTeste linhas = {
            {t_("NFFAT"), t_("IR"), t_("DT_VCTO")},
            {CelulaTeste::num(7003), t_("IR-78"), t_("25/07/2024")},
            {CelulaTeste::semResultado(QStringLiteral("7000+2")), t_("IR-79"), t_("30/07/2024")},
            {CelulaTeste::num(7001), CelulaTeste::semResultado(QStringLiteral("A4")), t_("10/07/2024")},
        };
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("PREVPAG_FATURA.") + fim);
        QVERIFY(fim == u"xlsx" ? teste::gravarXlsxTeste(caminho, linhas) : teste::gravarXlsTeste(caminho, linhas));
        auto &msg = teste::Servicos::atual().mensagens;
        auto t = std::make_unique<FINANCEIRO_FRMPREVISAOPAG_RECEITA>(sessao());
        t->INICIAR_TELA();
        t->show();
        teste::escolher(t->CMBSEL, QStringLiteral("IMPORTAR PLANILHA DO CLIENTE"));
        teste::escolher(t->CMBTIPODEARQUIVO, fim == u"xlsx" ? QStringLiteral("*.XLSX") : QStringLiteral("*.XLS"));
        teste::escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->abrirPasta(pasta.path());
        t->File1->setCurrentRow(0);
        Q_EMIT t->File1->itemClicked(t->File1->item(0));
        t->TXTQTDE->setText(QStringLiteral("10"));
        msg.limpar();
        t->BTIMPORTAR->click();
        QCOMPARE(msg.textos(),
                 QStringList{QStringLiteral(
                     "LINHAS DA PLANILHA RECUSADAS:\n"
                     "LINHA 3 - CELULA A3 NÃO PODE SER LIDA: O ARQUIVO NÃO GUARDA O RESULTADO DA FORMULA\n"
                     "LINHA 4 - CELULA B4 NÃO PODE SER LIDA: O ARQUIVO NÃO GUARDA O RESULTADO DA FORMULA")});
        QStringList grade;
        for (int i = 1; i < t->GRIDIMPORTA->linhas(); ++i)
            grade << t->GRIDIMPORTA->textosLinha(i).join(u'|');
        QCOMPARE(grade, QStringList{QStringLiteral("SIM|||000007003|01/06/2024|IR-78|25/07/2024")});
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
    }

    // A user who gives up the reading is told nothing; nothing is read, and the
    // file can be imported again.
    void desistirDaLeitura()
    {
        QTemporaryDir pasta;
        QVERIFY(!gravar(pasta, QStringLiteral("xls")).isEmpty());
        auto &s = teste::Servicos::atual();
        auto t = std::make_unique<FINANCEIRO_FRMPREVISAOPAG_RECEITA>(sessao());
        t->INICIAR_TELA();
        t->show();
        teste::escolher(t->CMBSEL, QStringLiteral("IMPORTAR PLANILHA DO CLIENTE"));
        teste::escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->abrirPasta(pasta.path());
        t->File1->setCurrentRow(0);
        Q_EMIT t->File1->itemClicked(t->File1->item(0));
        t->TXTQTDE->setText(QStringLiteral("99"));
        s.mensagens.limpar();
        s.espera.desistir();
        t->BTIMPORTAR->click();
        QCOMPARE(s.espera.textos().size(), 1);
        QCOMPARE(s.mensagens.textos(), QStringList());
        QCOMPARE(t->GRIDIMPORTA->linhasDados(), 0);
        QVERIFY(!t->BTIMPORTAR->isHidden());
        QVERIFY(t->TABGERAL->isTabVisible(2));
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
        // The next press reads it.
        t->BTIMPORTAR->click();
        QCOMPARE(t->GRIDIMPORTA->linhasDados(), 4);
    }

    // With the import's page up and a file chosen, every button is whole in sight
    // on the monitors the program serves, without scrolling the screen's body.
    void botoesDaImportacaoEmVista_data()
    {
        QTest::addColumn<QSize>("monitor");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1280x1024") << QSize(1280, 1024);
    }
    void botoesDaImportacaoEmVista()
    {
        QFETCH(QSize, monitor);
        QTemporaryDir pasta;
        QVERIFY(!gravar(pasta, QStringLiteral("xlsx"), false).isEmpty());
        ui::fixarAreaDisponivel(QRect(QPoint(0, 0), monitor));
        const auto voltar = qScopeGuard([] { ui::fixarAreaDisponivel(QRect(0, 0, 1024, 768)); });
        const teste::MolduraDeDesktop desktop;

        auto t = std::make_unique<FINANCEIRO_FRMPREVISAOPAG_RECEITA>(sessao());
        t->INICIAR_TELA();
        t->show();
        teste::escolher(t->CMBSEL, QStringLiteral("IMPORTAR PLANILHA DO CLIENTE"));
        teste::escolher(t->CMBTIPODEARQUIVO, QStringLiteral("*.XLSX"));
        t->abrirPasta(pasta.path());
        t->File1->setCurrentRow(0);
        Q_EMIT t->File1->itemClicked(t->File1->item(0));
        for (int i = 0; i < 10; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY(!t->BTIMPORTAR->isHidden());
        const QString fora = teste::botaoForaDeVista(t.get());
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
    }

    // A workbook that cannot be read is told, not a failure of the program.
    void planilhaIlegivel()
    {
        QTemporaryDir pasta;
        QFile f(pasta.filePath(QStringLiteral("QUEBRADA.xls")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("nada");
        f.close();
        auto t = std::make_unique<FINANCEIRO_FRMPREVISAOPAG_RECEITA>(sessao());
        t->INICIAR_TELA();
        t->show();
        teste::escolher(t->CMBSEL, QStringLiteral("IMPORTAR PLANILHA DO CLIENTE"));
        teste::escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        t->abrirPasta(pasta.path());
        t->File1->setCurrentRow(0);
        Q_EMIT t->File1->itemClicked(t->File1->item(0));
        t->TXTQTDE->setText(QStringLiteral("10"));
        t->BTIMPORTAR->click();
        QVERIFY(teste::Servicos::atual().mensagens.ultimoTexto().startsWith(
            QStringLiteral("A PLANILHA NÃO PODE SER LIDA ,VERIFIQUE O ARQUIVO ESCOLHIDO !")));
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM fin_prevpag")), QStringLiteral("0"));
    }

    // The invoice lookup of the import fails: recorded under the loader's own tag and name.
    void falhaDaLeituraDasFaturas()
    {
        QTemporaryDir pasta;
        QVERIFY(!gravar(pasta, QStringLiteral("xlsx")).isEmpty());
        auto t = std::make_unique<FINANCEIRO_FRMPREVISAOPAG_RECEITA>(sessao());
        t->INICIAR_TELA();
        t->show();
        teste::escolher(t->CMBSEL, QStringLiteral("IMPORTAR PLANILHA DO CLIENTE"));
        teste::escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        teste::escolher(t->CMBTIPODEARQUIVO, QStringLiteral("*.XLSX"));
        t->abrirPasta(pasta.path());
        t->File1->setCurrentRow(0);
        Q_EMIT t->File1->itemClicked(t->File1->item(0));
        t->TXTQTDE->setText(QStringLiteral("99"));
        teste::limparRegistroErros();
        rodar(QStringLiteral("RENAME TABLE fatlog_faturamento TO tst_fora_faturamento"));
        const auto voltar = qScopeGuard([] {
            rodar(QStringLiteral("RENAME TABLE tst_fora_faturamento TO fatlog_faturamento"));
            teste::Servicos::atual().encerramento.limpar();
        });
        t->BTIMPORTAR->click();
        QVERIFY(teste::Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), QStringLiteral("F-0509-00105"));
        QCOMPARE(r[0].texto(u"ERRO"), QStringLiteral("CARREGAR_GRIDDIMPORTA_XLS"));
    }

    // Another type or a click in the folder list gives the file chosen up: its name
    // goes and the import waits for a file clicked again.
    void outraEscolhaRetiraOArquivo_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::newRow("tipo") << QStringLiteral("tipo");
        QTest::newRow("pasta") << QStringLiteral("pasta");
    }
    void outraEscolhaRetiraOArquivo()
    {
        QFETCH(QString, acao);
        QTemporaryDir pasta;
        QVERIFY(!gravar(pasta, QStringLiteral("xls")).isEmpty());
        QVERIFY(QDir(pasta.path()).mkdir(QStringLiteral("SUB")));
        auto t = std::make_unique<FINANCEIRO_FRMPREVISAOPAG_RECEITA>(sessao());
        t->INICIAR_TELA();
        t->show();
        teste::escolher(t->CMBSEL, QStringLiteral("IMPORTAR PLANILHA DO CLIENTE"));
        t->abrirPasta(pasta.path());
        t->File1->setCurrentRow(0);
        Q_EMIT t->File1->itemClicked(t->File1->item(0));
        QCOMPARE(t->LBLARQUIVO->text(), QStringLiteral("PREVPAG_FATURA.xls"));
        QVERIFY(!t->LBLARQUIVO->isHidden());
        QVERIFY(!t->BTIMPORTAR->isHidden());
        if (acao == u"tipo") {
            teste::escolher(t->CMBTIPODEARQUIVO, QStringLiteral("*.XLSX"));
            QCOMPARE(t->File1->count(), 0);
        } else {
            const QList<QListWidgetItem *> sub = t->DirArquivo->findItems(QStringLiteral("SUB"), Qt::MatchExactly);
            QCOMPARE(sub.size(), 1);
            Q_EMIT t->DirArquivo->itemClicked(sub.first());
            QCOMPARE(t->File1->count(), 1);
        }
        QCOMPARE(t->LBLDIRETORIO->text(), QDir::toNativeSeparators(QDir(pasta.path()).absolutePath()));
        QCOMPARE(t->LBLARQUIVO->text(), QString());
        QVERIFY(t->LBLARQUIVO->isHidden());
        QVERIFY(t->BTIMPORTAR->isHidden());
    }

    // A text file is listed under "*.TXT", but importing it reads nothing and says nothing.
    void arquivoTextoNaoImporta()
    {
        QTemporaryDir pasta;
        QFile f(pasta.filePath(QStringLiteral("PREVPAG.TXT")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("7000;05/01/2024\r\n");
        f.close();
        auto t = std::make_unique<FINANCEIRO_FRMPREVISAOPAG_RECEITA>(sessao());
        t->INICIAR_TELA();
        t->show();
        teste::escolher(t->CMBSEL, QStringLiteral("IMPORTAR PLANILHA DO CLIENTE"));
        teste::escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        teste::escolher(t->CMBTIPODEARQUIVO, QStringLiteral("*.TXT"));
        t->abrirPasta(pasta.path());
        QCOMPARE(t->File1->count(), 1);
        t->File1->setCurrentRow(0);
        Q_EMIT t->File1->itemClicked(t->File1->item(0));
        t->TXTQTDE->setText(QStringLiteral("1"));
        teste::Servicos::atual().mensagens.limpar();
        t->BTIMPORTAR->click();
        QCOMPARE(teste::Servicos::atual().mensagens.textos(), QStringList{});
        QCOMPARE(t->GRIDIMPORTA->linhasDados(), 0);
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
    }

    // The customer taken over offers the search in the import step too; the step
    // has no date field chosen, so the search asks for one and lists nothing.
    void clienteOfereceAPesquisa()
    {
        auto t = std::make_unique<FINANCEIRO_FRMPREVISAOPAG_RECEITA>(sessao());
        t->INICIAR_TELA();
        t->show();
        teste::escolher(t->CMBSEL, QStringLiteral("IMPORTAR PLANILHA DO CLIENTE"));
        QVERIFY(t->BTPESQUISAR->isHidden());
        teste::escolher(t->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE PREVISAO UM LTDA"));
        QVERIFY(!t->BTPESQUISAR->isHidden());
        auto &msg = teste::Servicos::atual().mensagens;
        msg.limpar();
        t->BTPESQUISAR->click();
        QCOMPARE(msg.textos(), QStringList{QStringLiteral("FAVOR INFORMAR A DATA DE FILTRO A SER UTILIZADA NA PESQUISA")});
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        QVERIFY(!teste::Servicos::atual().encerramento.encerrada());
    }
};

ARV_TEST_MAIN(tst_PrevisaoImportacao)
#include "tst_previsao_importacao.moc"
