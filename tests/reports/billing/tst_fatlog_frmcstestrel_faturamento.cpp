// The billing query driven through its widgets, opened through its opener in each
// mode: the actions and reports of each mode, the pending and the detail lists
// with their count and totals, the filters each step offers, the party in its
// scopes and the Cancel that empties it, the date, order and product filters.
#include "teste_main.h"

#include "fixture_faturamento.h"
#include "tela_teste.h"

#include "core/ui/ajuda.h"
#include "core/ui/area_tela.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "parties/painel_parte.h"
#include "parties/sis_subfrmfilial.h"
#include "reports/billing/fatlog_frmcstestrel_faturamento.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace arv;
using namespace arv::relatorios;
using namespace Qt::Literals::StringLiterals;
using Tela = FATLOG_FRMCSTESTREL_FATURAMENTO;

Q_DECLARE_METATYPE(arv::relatorios::ModoFaturamento)

namespace {

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

QStringList abas(QTabWidget *t)
{
    QStringList r;
    for (int i = 0; i < t->count(); ++i)
        if (t->isTabVisible(i))
            r << t->tabText(i);
    return r;
}

QStringList itens(QComboBox *c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

const QString kPendente = u"FATURAMENTO PENDENTE"_s;

} // namespace

class tst_FatlogFrmCstEstRelFaturamento : public QObject {
    Q_OBJECT

    db::Sessao sessao_;
    QPointer<Tela> t;

    void abrir(ModoFaturamento modo)
    {
        abrirFatlogFrmCstEstRelFaturamento(sessao_, modo, nullptr);
        t = qobject_cast<Tela *>(servicos().navegador.ultima());
        QVERIFY(t);
        t->show();
        t->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t));
    }

    // The query mode with the pending files' action chosen.
    void consultar()
    {
        abrir(ModoFaturamento::Consultar);
        teste::escolher(t->CMBSEL, kPendente);
    }

    void relatorio(const QString &nome)
    {
        abrir(ModoFaturamento::Relatorio);
        teste::escolher(t->CMBSEL, kPendente);
        teste::escolher(t->CMBOPCAO, nome);
    }

    void tipoData(const QString &tipo, const QString &digitos)
    {
        teste::escolher(t->CMBDATA, tipo);
        QTest::keyClicks(tipo == u"PERIODO" ? static_cast<QWidget *>(t->MSKDATAINICIO) : t->MSKDATA, digitos);
    }

    // Types into a box and leaves it for another control, as the user does.
    void digitarESair(QLineEdit *caixa, const QString &texto, QWidget *seguinte)
    {
        caixa->setFocus();
        QTest::keyClicks(caixa, texto);
        seguinte->setFocus();
    }

    void pesquisar()
    {
        QVERIFY(t->BTPESQUISAR->isVisible());
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
    }

    // The party chosen by name; a head office goes through the branch picker.
    void escolherParte(const QString &nome, const char *opcao = nullptr, const QString &filial = {})
    {
        if (opcao)
            servicos().navegador.aoAbrir([opcao, filial](QDialog *d) {
                auto *f = qobject_cast<partes::SIS_SUBFRMFILIAL *>(d);
                if (!f)
                    return -1;
                f->findChild<QRadioButton *>(QString::fromLatin1(opcao))->click();
                if (!filial.isEmpty())
                    teste::escolher(f->CMBRAZAO, filial);
                f->BtConfirma->click();
                return d->result();
            });
        teste::escolher(t->PAINEL->CMBRAZAOSOCIAL, nome);
    }

private Q_SLOTS:
    void initTestCase()
    {
        sessao_.CUS = 1;
        sessao_.NR_LOG = 84;
        sessao_.empresa = u"EMPRESA DEMO"_s;
        sessao_.data = QDate(2026, 3, 25);
        teste::faturamento::carregarArquivos();
    }

    void init() { servicos().limpar(); }

    void cleanup()
    {
        if (t)
            t->close();
        t = nullptr;
        servicos().limpar();
        ui::definirAbridorAjuda({});
    }

    // Each mode: its caption, process, title line and actions; an action leads to
    // the filters, or in the report mode to the report choice.
    void modos_data()
    {
        QTest::addColumn<ModoFaturamento>("modo");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("prc");
        QTest::addColumn<QString>("dados");
        QTest::addColumn<QStringList>("acoes");
        QTest::addColumn<QString>("estado");
        const QStringList tres = {u"DOCUMENTOS FATURADOS"_s, u"FATURAMENTO FISCAL"_s, kPendente};
        QTest::newRow("consulta") << ModoFaturamento::Consultar << u"Consultar Faturamento"_s << 89101
                                  << u"CONSULTA DE FATURAMENTO"_s << tres << u"CONSULTAR"_s;
        QTest::newRow("relatorio") << ModoFaturamento::Relatorio << u"Relatorio de Faturamento"_s << 89201
                                   << u"RELATORIOS DE FATURAMENTO"_s
                                   << (tres + QStringList{u"PREVISAO DE SAIDA"_s, u"PREVISAO DE SAIDA POR RAZAO SOCIAL"_s})
                                   << u"INFORMAR"_s;
        QTest::newRow("estatistica") << ModoFaturamento::Estatistica << u"Estatística de Faturamento"_s << 89301
                                     << u"ESTATISTICA DE FATURAMENTO"_s << tres << u"CONSULTAR"_s;
    }
    void modos()
    {
        QFETCH(ModoFaturamento, modo);
        QFETCH(QString, titulo);
        QFETCH(int, prc);
        QFETCH(QString, dados);
        QFETCH(QStringList, acoes);
        QFETCH(QString, estado);
        abrir(modo);
        QCOMPARE(t->LBLOUTROFORM, palavraDoModo(modo));
        QCOMPARE(t->windowTitle(), titulo);
        QCOMPARE(t->PRC, prc);
        QCOMPARE(t->LBLMDADOS->text(), dados);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(itens(t->CMBSEL), acoes);
        QCOMPARE(abas(t->TABGERAL), QStringList{u"Informação"_s});
        QCOMPARE(t->LBLAJUDA->text(), u"SELECIONE O RELATORIO QUE DESEJA PESQUISAR"_s);
        QVERIFY(!t->BTCANCELAR->isVisible() && !t->BTPESQUISAR->isVisible() && t->BtSair->isVisible());
        teste::escolher(t->CMBSEL, kPendente);
        QCOMPARE(t->PSE, std::optional<qint32>(7700));
        QCOMPARE(t->LBLPROCESSO, estado);
        if (estado == u"INFORMAR") {
            QCOMPARE(itens(t->CMBOPCAO),
                     (QStringList{u"ARQUIVOS DE FATURAMENTO DETALHADOS"_s, u"ARQUIVOS PENDENTES DE FATURAMENTO"_s}));
            QVERIFY(t->CMBOPCAO->isVisible() && t->CMBOPCAO->isEnabled());
        } else {
            QVERIFY(!t->CMBOPCAO->isVisible());
            QCOMPARE(abas(t->TABGERAL), QStringList{u"Pesquisar "_s});
        }
        teste::retratar(*t, u"faturamento_modo_"_s + QString::fromLatin1(QTest::currentDataTag()));
    }

    // The query mode lists the pending files by step alone: every row, the total
    // of each file once, the count of each file's service order once.
    void pendentesNaConsulta()
    {
        consultar();
        QCOMPARE(itens(t->CMBFILTRO), QStringList{u"Data Emissão"_s});
        QCOMPARE(t->CMBFILTRO->currentText(), u"Data Emissão"_s);
        QCOMPARE(itens(t->CMBDATA), (QStringList{u"ANO"_s, u"DIA/MES/ANO"_s, u"DIA/MES"_s, u"DIA/ANO"_s,
                                                 u"MES/ANO"_s, u"PERIODO"_s}));
        // What the pending list reads is shown, nothing else.
        QVERIFY(t->PAINEL->isVisible() && t->FRADATAS->isVisible() && t->FRAOCC->isVisible());
        QVERIFY(t->FRAPRODUTO->isVisible() && t->OPTTIPO_SERVICO->isChecked() && t->OPTBUSCA_PNCLIENTE->isChecked());
        QVERIFY(!t->FRADOC_ENTRADA->isVisible() && !t->FRAOPCAO_CSTA_REL->isVisible());
        QVERIFY(!t->BTPESQUISAR->isVisible() && t->BTCANCELAR->isVisible());
        tipoData(u"MES/ANO"_s, u"032026"_s);
        QCOMPARE(t->MSKDATA->texto(), u"03/2026"_s);
        teste::retratar(*t, u"faturamento_pendentes_filtros"_s);
        pesquisar();
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::RESULTADO));
        QCOMPARE(t->GRIDDADOS->colunas(), 19);
        QCOMPARE(t->GRIDDADOS->texto(0, 17), u"SSERV"_s);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 5);
        QCOMPARE(t->GRIDDADOS->texto(1, 5), u"1.000,00"_s);
        QCOMPARE(t->GRIDDADOS->texto(2, 4), u"PN-AL900-B"_s);
        QCOMPARE(t->LBLvDISPONIVEL->text(), u"1.250,50"_s);
        QCOMPARE(t->LBLvPdteFaturar->text(), u"1.250,50"_s);
        QCOMPARE(t->LBLvSELECIONADO->text(), u"0,00"_s);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 4 Items"_s);
        // Print and export come with the listings.
        QVERIFY(!t->BtImp->isVisible() && !t->BTEXCEL->isVisible() && !t->BTPESQUISAR->isVisible());
        teste::retratar(*t, u"faturamento_pendentes_resultado"_s);

        // A filter changed withdraws the result until the next search.
        teste::escolher(t->CMBDATA, u"DIA/MES/ANO"_s);
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QTest::keyClicks(t->MSKDATA, u"01012026"_s);
        pesquisar();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"_s);
        QCOMPARE(servicos().mensagens.vistas().back().titulo, u"ATENÇÃO"_s);
        QCOMPARE(servicos().mensagens.vistas().back().icone, ui::Mensagens::Icone::Alerta);
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QCOMPARE(t->GRIDDADOS->colunas(), 26);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
    }

    // Report 104 keeps its status in view, as it stands; the report cannot be
    // changed but through Cancel.
    void relatorioPendentes()
    {
        relatorio(u"ARQUIVOS PENDENTES DE FATURAMENTO"_s);
        QCOMPARE(t->LBLPROCESSO, u"RELATORIO"_s);
        QCOMPARE(t->LBLcREL, std::optional<qint32>(104));
        QVERIFY(t->CMBOPCAO->isVisible() && !t->CMBOPCAO->isEnabled());
        QCOMPARE(abas(t->TABGERAL), (QStringList{u"Pesquisar "_s, u"+Detalhes"_s}));
        QCOMPARE(t->CMBSTATUS->currentText(), u"ARQUIVO DE FATURAMENTO AGUARDANDO FATURAMENTO"_s);
        QVERIFY(!t->CMBSTATUS->isEnabled());
        QCOMPARE(t->LBLSPS, u"714"_s);
        escolherParte(u"OFICINA TECNICA PRECISAO ME"_s);
        QCOMPARE(t->PAINEL->parte.CRS, u"8602"_s);
        QVERIFY(t->PAINEL->FRAMOSTRARRS->isVisible() && !t->PAINEL->FRARAZAO->isVisible());
        // A party without a date kind or a document: the period is asked for.
        pesquisar();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"POR FAVOR INFORME O PERIODO PARA A BUSCAR DO REGISTRO"_s);
        tipoData(u"ANO"_s, u"2026"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->texto(1, 10), u"OFICINA TECNICA PRECISAO ME"_s);
        QCOMPARE(t->LBLvDISPONIVEL->text(), u"250,50"_s);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 1 Items"_s);
        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QVERIFY(!t->CMBOPCAO->isVisible());
    }

    // Report 105 runs the detail list with the bases it reads: its own NF-e's
    // date, the goods-issue protocol and the own NF-e number.
    void relatorioDetalhe()
    {
        relatorio(u"ARQUIVOS DE FATURAMENTO DETALHADOS"_s);
        QCOMPARE(t->LBLcREL, std::optional<qint32>(105));
        QCOMPARE(itens(t->CMBFILTRO), (QStringList{u"Data Emissão"_s, u"Data NFe Saida"_s}));
        QCOMPARE(abas(t->TABGERAL), (QStringList{u"Pesquisar "_s, u"Faturamento"_s, u"Saida"_s}));
        QVERIFY(t->FRAOPCAO_CSTA_REL->isVisible());
        QCOMPARE(t->CMBORDENAR->currentText(), u"Nr NFe Saida"_s);
        t->TABGERAL->setCurrentIndex(Tela::FATURAMENTO);
        QVERIFY(t->TXTRMX->isVisible() && !t->TXTNR_FAT->isVisible() && !t->TXTNR_FISCAL->isVisible()
                && !t->CMBNOME_CCSP->isVisible());
        digitarESair(t->TXTRMX, u"9999"_s, t->CMBSEL);
        QVERIFY(servicos().mensagens.ultimoTexto().startsWith(u"RMX NÃO LOCALIZADO"_s));
        QCOMPARE(t->TXTRMX->text(), QString());
        t->TABGERAL->setCurrentIndex(Tela::SAIDA);
        QVERIFY(t->TXTDOCFISCAL->isVisible() && t->MSKDTDOCFISCAL->isVisible() && !t->TXTNR_CTRLS->isVisible());
        t->TABGERAL->setCurrentIndex(Tela::PESQUISAR);
        teste::escolher(t->CMBFILTRO, u"Data NFe Saida"_s);
        tipoData(u"DIA/MES/ANO"_s, u"12032026"_s);
        teste::escolher(t->CMBORDENAR, u"Ordem Serviço"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->colunas(), 26);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 4);
        QCOMPARE(t->GRIDDADOS->texto(1, 18), u"RMX -> 8600"_s);
        QCOMPARE(t->GRIDDADOS->texto(1, 20), u"000008600-12/03/2026"_s);
        QCOMPARE(t->LBLvDISPONIVEL->text(), u"1.000,00"_s);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 1 Items"_s);
        teste::retratar(*t, u"faturamento_detalhe_resultado"_s);
    }

    // Steps whose lists are not built offer their filters but no search; the
    // product is none of theirs.
    void passosSemPesquisa_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<bool>("nfe");
        QTest::newRow("fiscal") << u"FATURAMENTO FISCAL"_s << true;
        QTest::newRow("faturados") << u"DOCUMENTOS FATURADOS"_s << true;
    }
    void passosSemPesquisa()
    {
        QFETCH(QString, acao);
        QFETCH(bool, nfe);
        abrir(ModoFaturamento::Estatistica);
        teste::escolher(t->CMBSEL, acao);
        QCOMPARE(t->LBLPROCESSO, u"CONSULTAR"_s);
        QVERIFY(!t->FRAPRODUTO->isVisible() && !t->FRAPRODUTO_SELECIONADO->isVisible());
        QCOMPARE(t->FRADOC_ENTRADA->isVisible(), nfe);
        tipoData(u"ANO"_s, u"2026"_s);
        QVERIFY(!t->BTPESQUISAR->isVisible());
        escolherParte(u"OFICINA TECNICA PRECISAO ME"_s);
        QVERIFY(!t->BTPESQUISAR->isVisible());
    }

    // "MATRIZ + FILIAL" filters the group; Cancel empties the party with its
    // scope, so a single client chosen next filters on its own code.
    void parteEmSeusEscopos()
    {
        consultar();
        escolherParte(u"REPAROS INTEGRADOS DO SUL LTDA"_s, "OPTMATRIZFILIAL");
        QCOMPARE(t->PAINEL->parte.tipoEscolha, u"MATRIZ + FILIAL"_s);
        tipoData(u"ANO"_s, u"2026"_s);
        faturamento::FiltrosFaturamento f = t->filtros();
        QCOMPARE(f.crs, std::optional<qint32>(8600));
        QVERIFY(f.matrizEFiliais);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 3);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 2 Items"_s);
        QCOMPARE(t->LBLvDISPONIVEL->text(), u"1.000,00"_s);

        QTest::mouseClick(t->BTCANCELAR, Qt::LeftButton);
        QCOMPARE(t->PAINEL->parte.tipoEscolha, QString());
        QCOMPARE(t->PAINEL->parte.CMZ, QString());
        QCOMPARE(t->PAINEL->parte.IDcRS, QString());
        QCOMPARE(t->PAINEL->parte.MATRIZ, QString());
        teste::escolher(t->CMBSEL, kPendente);
        QCOMPARE(t->CMBDATA->currentText(), QString());
        escolherParte(u"OFICINA TECNICA PRECISAO ME"_s);
        tipoData(u"ANO"_s, u"2026"_s);
        f = t->filtros();
        QCOMPARE(f.crs, std::optional<qint32>(8602));
        QVERIFY(!f.matrizEFiliais);
        QVERIFY(!faturamento::consultaPendentes(f).sql().contains(u"AF.CMZ"_s));
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);

        // One branch of the group.
        QTest::mouseClick(t->PAINEL->LBLRAZAOSOCIAL, Qt::LeftButton);
        QCOMPARE(t->PAINEL->parte.CRS, QString());
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::RESULTADO));
        escolherParte(u"REPAROS INTEGRADOS DO SUL LTDA"_s, "OPTFILIAL", u"FILIAL JOINVILLE"_s);
        QCOMPARE(t->PAINEL->parte.CRS, u"8601"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->texto(1, 1), u"8601"_s);
    }

    // A date box partly typed, or an empty day and year, is refused before the search.
    void datasRecusadas_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("digitos");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("ano pela metade") << u"ANO"_s << u"20"_s << u"POR FAVOR INFORME A DATA CORRETA"_s;
        QTest::newRow("dia pela metade") << u"DIA/MES/ANO"_s << u"1003"_s << u"POR FAVOR INFORME A DATA CORRETA"_s;
        QTest::newRow("periodo pela metade") << u"PERIODO"_s << u"1103"_s << u"POR FAVOR INFORME A DATA CORRETA"_s;
        QTest::newRow("dia/ano vazio") << u"DIA/ANO"_s << QString()
                                       << u"FAVOR INFORMAR O DIA E O ANO A SER PESQUISADO"_s;
        QTest::newRow("ano sem dados") << u"ANO"_s << u"1999"_s
                                       << u"NÃO EXISTE DADOS NO BANCO DE DADOS COM O ANO INFORMADO"_s;
    }
    void datasRecusadas()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, digitos);
        QFETCH(QString, mensagem);
        consultar();
        tipoData(tipo, digitos);
        if (tipo == u"PERIODO") {
            QTest::keyClick(t->MSKDATAINICIO, Qt::Key_Return);
            QVERIFY(t->MSKDATAFIM->hasFocus());
            QTest::keyClicks(t->MSKDATAFIM, u"20032026"_s);
            QCOMPARE(t->MSKDATAFIM->texto(), u"20/03/2026"_s);
        }
        pesquisar();
        // A period box is checked as it is left, and emptied when refused.
        QVERIFY2(servicos().mensagens.textos().contains(mensagem), qPrintable(servicos().mensagens.textos().join(u'|')));
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::RESULTADO));
        QVERIFY(t->BTPESQUISAR->isVisible());
    }

    // A period typed as the user types it: the start, Enter, the end.
    void periodo()
    {
        consultar();
        tipoData(u"PERIODO"_s, u"11032026"_s);
        QTest::keyClick(t->MSKDATAINICIO, Qt::Key_Return);
        QTest::keyClicks(t->MSKDATAFIM, u"20032026"_s);
        QCOMPARE(t->MSKDATAINICIO->texto(), u"11/03/2026"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        QCOMPARE(t->GRIDDADOS->texto(1, 0), u"8601"_s);
        QCOMPARE(t->GRIDDADOS->texto(2, 0), u"8602"_s);
        QCOMPARE(t->LBLvDISPONIVEL->text(), u"250,50"_s);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 2 Items"_s);
    }

    // An order code is looked up when the box is left: a code no live order has
    // is refused and the box emptied; a found one filters the search.
    void ordemDeCompra()
    {
        consultar();
        for (const QString &morta : {u"OCC-9999"_s, u"OCC-8601"_s}) {
            servicos().mensagens.limpar();
            digitarESair(t->TXTOCC, morta, t->CMBSEL);
            QVERIFY(servicos().mensagens.ultimoTexto().startsWith(u"ORDEM DE COMPRA NÃO LOCALIZADA"_s));
            QCOMPARE(t->TXTOCC->text(), QString());
            QCOMPARE(t->LBLNR_OCC, QString());
        }
        digitarESair(t->TXTOCC, u"occ-8600"_s, t->CMBSEL);
        QCOMPARE(t->TXTOCC->text(), u"OCC-8600"_s);
        QCOMPARE(t->LBLNR_OCC, u"8600"_s);
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        QCOMPARE(t->GRIDDADOS->texto(1, 14), u"OCC-8600"_s);
        // Emptying the box takes its order away, and the result with it.
        t->TXTOCC->clear();
        QCOMPARE(t->LBLNR_OCC, QString());
        QVERIFY(!t->TABGERAL->isTabVisible(Tela::RESULTADO));
        // In the number mode the box takes digits only.
        QCOMPARE(t->TABGERAL->currentIndex(), int(Tela::PESQUISAR));
        QVERIFY(t->OPTNR_OCC->isVisible());
        QTest::mouseClick(t->OPTNR_OCC, Qt::LeftButton, {}, QPoint(6, t->OPTNR_OCC->height() / 2));
        QCOMPARE(t->LBLMPESQUISA_OCC->text(), u"NR OCC .:"_s);
        QTest::keyClicks(t->TXTOCC, u"A1,2."_s);
        QCOMPARE(t->TXTOCC->text(), u"12"_s);
    }

    // A product looked up by a customer's part number filters both lists.
    void produto()
    {
        consultar();
        QCOMPARE(t->FRAPRODUTO->title(), u"PRODUTO"_s);
        QCOMPARE(t->LBLMCSTPNPRODUTO->text(), u"PN CLIENTE"_s);
        t->TXTPNCLIENTE->setFocus();
        QTest::keyClicks(t->TXTPNCLIENTE, u"pn-al900-b"_s);
        QTest::keyClick(t->TXTPNCLIENTE, Qt::Key_Return);
        QCOMPARE(t->LBLCODPROD, u"8600"_s);
        QCOMPARE(t->LBLPRODUTO->text(), u"PLACA CONTROLADORA AL-900"_s);
        QVERIFY(t->FRAPRODUTO_SELECIONADO->isVisible() && !t->FRAPRODUTO->isVisible());
        QVERIFY(t->BTPESQUISAR->isVisible());
        pesquisar();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram selecionados >> 1 Items"_s);
        QTest::mouseClick(t->BTAPAGADOR, Qt::LeftButton);
        QCOMPARE(t->LBLCODPROD, QString());
        QVERIFY(t->FRAPRODUTO->isVisible());
        // A service product is not found among the commerce products.
        QTest::mouseClick(t->OPTTIPO_COMERCIO, Qt::LeftButton);
        QTest::mouseClick(t->OPTBUSCA_CODIGO, Qt::LeftButton);
        t->TXTCODPECA->setFocus();
        QTest::keyClicks(t->TXTCODPECA, u"86000"_s);
        QTest::keyClick(t->TXTCODPECA, Qt::Key_Return);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS"_s);
        QCOMPARE(t->LBLCODPROD, QString());
    }

    // The screen opens within the smallest office monitor and a larger one, with
    // every filter page of the fiscal billing step in reach.
    void cabeNaTela_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::newRow("1024x768") << QRect(0, 0, 1024, 768);
        QTest::newRow("1280x1024") << QRect(0, 0, 1280, 1024);
    }
    void cabeNaTela()
    {
        QFETCH(QRect, area);
        ui::fixarAreaDisponivel(area);
        abrir(ModoFaturamento::Consultar);
        teste::escolher(t->CMBSEL, u"FATURAMENTO FISCAL"_s);
        QVERIFY(area.contains(t->frameGeometry()));
        QCOMPARE(abas(t->TABGERAL), (QStringList{u"Pesquisar "_s, u"Faturamento"_s, u"Saida"_s}));
        const QString nome = u"faturamento_"_s + QString::fromLatin1(QTest::currentDataTag());
        for (int p : {int(Tela::PESQUISAR), int(Tela::FATURAMENTO), int(Tela::SAIDA)}) {
            t->TABGERAL->setCurrentIndex(p);
            teste::retratar(*t, nome + u'_' + QString::number(p));
            if (p == Tela::FATURAMENTO)
                QVERIFY(t->TXTNR_FAT->isVisible() && t->TXTNR_FISCAL->isVisible() && t->CMBNOME_CCSP->isVisible());
            if (p == Tela::SAIDA)
                QVERIFY(t->TXTDOCFISCAL->isVisible() && t->TXTNR_CTRLS->isVisible() && t->TXTNR_ERM->isVisible());
        }
        ui::fixarAreaDisponivel(QRect(0, 0, 1024, 768));
    }

    // The help button opens the program's help window over the screen.
    void ajuda()
    {
        QString origem;
        ui::definirAbridorAjuda([&origem](const db::Sessao &, const QString &titulo, QWidget *) { origem = titulo; });
        abrir(ModoFaturamento::Consultar);
        QVERIFY(t->BTAJUDA->isEnabled());
        QTest::mouseClick(t->BTAJUDA, Qt::LeftButton);
        QCOMPARE(origem, u"Consultar Faturamento"_s);
        QTest::mouseClick(t->BtSair, Qt::LeftButton);
        QVERIFY(!t->isVisible());
    }
};

ARV_TEST_MAIN(tst_FatlogFrmCstEstRelFaturamento)
#include "tst_fatlog_frmcstestrel_faturamento.moc"
