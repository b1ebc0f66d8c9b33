// The error-registry side of the development-protocol screen: the summary and
// occurrence grids, the click on an error, the error panel and the listing.
#include "services/dsic/sis_frmdsic.h"

#include "core/print/escolha_impressora.h"
#include "core/ui/caixa_mascara.h"
#include "core/db/leitura.h"
#include "core/ui/avisos.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/validacao.h"
#include "core/text/datas.h"
#include "services/cascata_documentacao.h"
#include "services/dsic/dsic_dados.h"
#include "services/dsic/dsic_impressao.h"
#include "services/dsic/sis_frmdsic_ids.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <array>

namespace arv::servicos {

using namespace dsic::ids;
using Alin = ui::Grade::Alinhamento;

namespace {

constexpr std::array<ui::Grade::Cabecalho, 13> kResumo{{
    {u"NR ERRO", 1000, Alin::CentroCentro},
    {u"CODIGO", 1000, Alin::EsquerdaCentro},
    {u"ERRO", 5000, Alin::EsquerdaCentro},
    {u"EMISSAO", 1100, Alin::CentroCentro},
    {u"HORA", 900, Alin::CentroCentro},
    {u"QTDE", 1000, Alin::EsquerdaCentro},
    {u"MODULO", 2500, Alin::EsquerdaCentro},
    {u"FORMULARIO", 2500, Alin::EsquerdaCentro},
    {u"PROCESSO", 5000, Alin::EsquerdaCentro},
    {u"PROCEDIMENTO", 5000, Alin::EsquerdaCentro},
    {u"TOPICO", 5000, Alin::EsquerdaCentro},
    {u"AST", 5000, Alin::EsquerdaCentro},
    {u"SPS", 5000, Alin::EsquerdaCentro},
}};

constexpr std::array<ui::Grade::Cabecalho, 13> kOcorrencias{{
    {u"NR ERRO", 1000, Alin::CentroCentro},
    {u"DATA EMISSÃO", 1500, Alin::EsquerdaCentro},
    {u"HORA", 800, Alin::EsquerdaCentro},
    {u"FORMULARIO", 2500, Alin::EsquerdaCentro},
    {u"ERRO", 3000, Alin::EsquerdaCentro},
    {u"CODIGO", 1000, Alin::EsquerdaCentro},
    {u"USUARIO", 2000, Alin::EsquerdaCentro},
    {u"COMPUTADOR", 3000, Alin::EsquerdaCentro},
    {u"PROCESSO", 5000, Alin::EsquerdaCentro},
    {u"PROCEDIMENTO", 5000, Alin::EsquerdaCentro},
    {u"TOPICO", 5000, Alin::EsquerdaCentro},
    {u"AST", 5000, Alin::EsquerdaCentro},
    {u"STATUS", 10000, Alin::EsquerdaCentro},
}};

void disporGrade(ui::Grade *g, std::span<const ui::Grade::Cabecalho> colunas)
{
    g->montarDeNovo(colunas);
    g->setEnabled(false);
    g->show();
}

void naoSelecionado(QWidget *pai)
{
    ui::Mensagens::atual().mostrar(pai, QStringLiteral("Não ocorreu Seleção de Dados !"), QStringLiteral("ATENÇÃO"),
                                   ui::Mensagens::Icone::Alerta, ui::Mensagens::Botoes::Ok);
}

} // namespace

bool SIS_FRMDSIC::filtroErros(dsic::FiltroErros &f, bool comData)
{
    f.cus = LBLCODUSUARIO->text();
    f.erro = TXTCODIGOERRO->text();
    f.cms = LBLCODCMS->text();
    f.cfs = LBLCODCFS->text();
    f.ordem = CMBORDENAR->currentText();
    if (comData && !MSKDATAEMISSAO->vazia()) {
        // A box that holds no real day is told, not searched.
        if (!ui::CONSISTIR_DATA(MSKDATAEMISSAO->texto())) {
            MSKDATAEMISSAO->setFocus(Qt::OtherFocusReason);
            return false;
        }
        f.emissao = texto::lerDataBrasil(MSKDATAEMISSAO->texto());
    }
    return true;
}

void SIS_FRMDSIC::BTPESQUISAR_Click()
{
    const QString pse = passo();
    if (pse == QString::number(kPassoCorrecoes))
        CARREGAR_GRIDERRO();
    else if (pse == QString::number(kPassoGerar) && LBLIDtDSIC == QString::number(dsic::kCes))
        CARREGAR_GRIDERRO();
}

void SIS_FRMDSIC::AJUSTAR_GRIDERRO()
{
    guardarDsic(AJUSTAR_GRIDERRO_, QStringLiteral("AJUSTAR_GRIDERRO"), [this] {
        BTIMPRIMIR->hide();
        disporGrade(GRIDERRO, kResumo);
    });
}

void SIS_FRMDSIC::AJUSTAR_GRIDERRO_DETALHADO()
{
    guardarDsic(AJUSTAR_GRIDERRO_DETALHADO_, QStringLiteral("AJUSTAR_GRIDERRO_DETALHADO"), [this] {
        BTIMPRIMIR->hide();
        disporGrade(GRIDERRO, kOcorrencias);
    });
}

void SIS_FRMDSIC::CARREGAR_GRIDERRO()
{
    guardarDsic(CARREGAR_GRIDERRO_, QStringLiteral("CARREGAR_GRIDERRO"), [this] {
        AJUSTAR_GRIDERRO();
        dsic::FiltroErros f;
        filtroErros(f, false);
        const dsic::Linhas linhas = dsic::resumoErros(f, ui::Grade::LIMITE_PADRAO);
        if (linhas.celulas.empty()) {
            naoSelecionado(this);
            LBLITENSELECIONADOS->hide();
            TABGERAL->setTabVisible(AST_PSE, false);
            return;
        }
        const int mostradas = GRIDERRO->adicionarLinhasLimitado(linhas.celulas);
        // Tags, dates and times read whole.
        GRIDERRO->alargarAoConteudo({1, 3, 4});
        BTPESQUISAR->hide();
        const QString pse = passo();
        BTIMPRIMIR->setVisible(pse == QString::number(kPassoPesquisa) || pse == QString::number(kPassoCorrecoes));
        LBLITENSELECIONADOS->setText(ui::Grade::textoContagem(mostradas));
        LBLITENSELECIONADOS->show();
        mostrarAba(ERROS);
        TABGERAL->setCurrentIndex(ERROS);
        GRIDERRO->setEnabled(true);
    });
}

void SIS_FRMDSIC::CARREGAR_GRIDERRO_DETALHADO()
{
    guardarDsic(CARREGAR_GRIDERRO_DETALHADO_, QStringLiteral("CARREGAR_GRIDERRO_DETALHADO"), [this] {
        dsic::FiltroErros f;
        if (!filtroErros(f, true))
            return;
        AJUSTAR_GRIDERRO_DETALHADO();
        const dsic::Linhas linhas = dsic::ocorrenciasErros(f, ui::Grade::LIMITE_PADRAO);
        if (linhas.celulas.empty()) {
            naoSelecionado(this);
            return;
        }
        const int mostradas = GRIDERRO->adicionarLinhasLimitado(linhas.celulas);
        GRIDERRO->alargarAoConteudo({2, 5, 6});
        BTIMPRIMIR->show();
        LBLITENSELECIONADOS->setText(QString::number(mostradas));
        LBLITENSELECIONADOS->show();
        GRIDERRO->setEnabled(true);
        // The list is brought into view on its tab.
        mostrarAba(ERROS);
        TABGERAL->setCurrentIndex(ERROS);
    });
}

void SIS_FRMDSIC::GRIDERRO_Click()
{
    const int linha = GRIDERRO->linhaAtual();
    if (linha < 1)
        return;
    // An error gone from the registry since the list was read is told, and the list
    // stays: the panel would keep the error shown before under this one's number,
    // and a protocol made from it would record that error's place and revive this one.
    bool ok = false;
    const qint32 nr = GRIDERRO->texto(linha, 0).toInt(&ok);
    if (!ok || !dsic::lerErro(nr)) {
        ui::mostrarAviso(db::avisoNaoLocalizado(), this);
        return;
    }
    LBLPROCESSO = modo::SEL_ERRO.toString();
    LBLNR_ERRO->setText(GRIDERRO->texto(linha, 0));
    if (!consistir())
        return;
    // The panel leaves the subject, topic and step lists as they stand when the error
    // has none: a place picked in the tree on the search step, which narrows no
    // search, would then pass for the error's and be printed on its protocol.
    for (QComboBox *c : {CMBDOC_AST, CMBDOC_TOPICO, CMBDOC_PROCEDIMENTO, CMBPROCESSOS})
        c->setCurrentIndex(-1);
    INICIAR_TELA();
}

void SIS_FRMDSIC::MOSTRAR_ERRO()
{
    bool ok = false;
    const qint32 nr = LBLNR_ERRO->text().toInt(&ok);
    if (LBLNR_ERRO->text().isEmpty() || !ok)
        return;
    const std::optional<dsic::DetalheErro> d = dsic::lerErro(nr);
    if (d) {
        MSKDATAEMISSAO->setText(d->emissao ? texto::FORMATAR_DATA(*d->emissao) : QString());
        LBLHREMISSAO = d->hora;
        LBLCUS = d->cus;
        LBLCOD_ERRO->setText(d->codigo);
        LBLERRO->setText(d->erro);
        LBLQTDE->setText(d->qtde);
        LBLAST->setText(d->lugar.ast);
        if (!d->lugar.ast.isEmpty()) {
            mostrarTexto(CMBDOC_AST, d->lugar.assunto);
            // A subject without its text leaves no code behind either.
            if (d->lugar.assunto.isEmpty())
                LBLAST->clear();
        }
        LBLTOP->setText(d->lugar.top);
        if (!d->lugar.top.isEmpty())
            mostrarTexto(CMBDOC_TOPICO, d->lugar.topico);
        LBLPRC_CSTA->setText(d->lugar.prc);
        mostrarTexto(CMBDOC_PROCEDIMENTO, d->lugar.procedimento);
        LBLPSE_CSTA->setText(d->lugar.pse);
        if (!d->lugar.pse.isEmpty())
            mostrarTexto(CMBPROCESSOS, d->lugar.sel);
        LBLCODCFS->setText(d->lugar.cfs);
        mostrarTexto(CMBFORMULARIO, d->lugar.formulario);
        // The error's module too: the protocol made from it is checked for one,
        // and the search tab, where it could be chosen, is out of sight here.
        LBLCODCMS->setText(d->lugar.cms);
        mostrarTexto(CMBMODULOARVENTIS, d->lugar.modulo);
        LBLSTATUS_ERRO->setText(d->status);
    }
    // Read after the panel is filled: a failure here leaves what was shown.
    const std::optional<QString> nome = dsic::nomeUsuario(LBLCUS);
    if (nome) {
        if (nome->isEmpty())
            LBLFCEMISSAO->clear();
        else
            LBLFCEMISSAO->setText(*nome + u'-' + MSKDATAEMISSAO->texto()
                                  + (LBLHREMISSAO.isEmpty() ? QString() : u'-' + LBLHREMISSAO));
    } else if (d) {
        // An error without a live issuer names none: never the previous error's.
        LBLFCEMISSAO->clear();
    }
    CARREGAR_GRIDDETALHE_ERRO();
}

void SIS_FRMDSIC::CARREGAR_GRIDDETALHE_ERRO()
{
    guardarDsic(CARREGAR_GRIDDETALHE_ERRO_, QStringLiteral("CARREGAR_GRIDDETALHE_ERRO"), [this] {
        guardarDsic(AJUSTAR_GRIDDETALHE_ERRO_, QStringLiteral("AJUSTAR_GRIDDETALHE_ERRO"), [this] {
            BTIMPRIMIR->hide();
            disporGrade(GRIDDETALHE_ERRO, kOcorrencias);
        });
        const dsic::Linhas linhas =
            dsic::ocorrenciasDoErro(LBLNR_ERRO->text().toInt(), ui::Grade::LIMITE_PADRAO);
        if (!linhas.celulas.empty()) {
            GRIDDETALHE_ERRO->adicionarLinhasLimitado(linhas.celulas);
            GRIDDETALHE_ERRO->alargarAoConteudo({2, 5, 6});
        }
    });
}

void SIS_FRMDSIC::BTIMPRIMIR_Click()
{
    BTIMPRIMIR->hide();
    guardarDsic(IDENTIFICAR_RELATORIO_, QStringLiteral("IDENTIFICAR_RELATORIO"), [this] {
        mSELECAO_RELATORIO = dsic::IDENTIFICAR_RELATORIO(!LBLCODCMS->text().isEmpty(), !LBLCODCFS->text().isEmpty(),
                                                         !LBLCODUSUARIO->text().isEmpty());
    });
    bool impresso = false;
    guardarDsic(RELATORIO_ERROS_, QStringLiteral("RELATORIO_ERROS"), [this, &impresso] {
        dsic::ListagemErros l;
        l.empresa = sessao().empresa;
        l.modulo = CMBMODULOARVENTIS->currentText();
        l.contagem = LBLITENSELECIONADOS->text();
        l.chave = mSELECAO_RELATORIO;
        for (int i = 1; i < GRIDERRO->linhas(); ++i)
            l.linhas.push_back(GRIDERRO->textosLinha(i));
        // On the run's current printer, as the protocol sheet.
        impressao::imprimirNaAtual(QStringLiteral("ERROS_SISTEMA"),
                                   [&l](impressao::EscritorPagina &e) { dsic::RELATORIO_ERROS(e, l); });
        impresso = true;
    });
    if (impresso)
        ui::MSG(QStringLiteral("DPS-DOCUMENTO IMPRESSO COM SUCESSO !!!!"), QString(), this);
}

} // namespace arv::servicos
