// The layout of the posting screen's pages on which a posting is entered: the
// party, the posting, its statistics code, its documents and the reversal.

#include "finance/postings/posting/financeiro_frmarquivo_lancto_opfi.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/quadro_busca.h"
#include "finance/ledger/tipos_razao.h"
#include "finance/postings/posting/lancto_interno.h"
#include "parties/pesquisa_partes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace arv::lancamentos {

using namespace lancto_tela;

// Lays out five pages of the posting screen. Each builder makes a new page widget without a
// parent, puts one of the screen's existing group boxes on it, arranges the member widgets inside
// that box and returns the page, so the caller has to place it under a parent. The member widgets
// must exist before a builder runs, and Qt refuses a second layout on a box that already has one,
// so a builder is meant to run once per screen. Besides positions, the builders set captions,
// length limits and starting choices; what the user enters is not read here.
QWidget *FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::montarPaginaRazao()
{
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRARAZAO_SOCIAL);
    // The frame shows no title of its own: the green label, first in its layout, serves as the
    // heading.
    FRARAZAO_SOCIAL->setTitle(QString());
    auto *r = new QVBoxLayout(FRARAZAO_SOCIAL);

    comoLink(LBLRAZAO_SOCIAL,
             QStringLiteral("RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL"));
    LBLRAZAO_SOCIAL->setStyleSheet(QStringLiteral("QLabel { background: #2e8b3a; color: white; padding: 4px; "
                                                  "font-weight: bold; } QLabel a { color: white; }"));
    LBLRAZAO_SOCIAL->setWordWrap(true);
    // With wrapping on, the long caption may take several lines. The fixed vertical policy holds
    // the label to the height it asks for, so spare height goes to the search frame, which is
    // added with stretch 1.
    LBLRAZAO_SOCIAL->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    r->addWidget(LBLRAZAO_SOCIAL);

    FRAOPCSTRAZAO->setTitle(QStringLiteral("OPÇOES  CONSUTA"));
    auto *o = new QGridLayout(FRAOPCSTRAZAO);
    OPTPESQ_NOME->setText(QStringLiteral("NOME"));
    OPTPESQ_NOME->setChecked(true);
    o->addWidget(OPTPESQ_NOME, 0, 0);
    LBLMTIPO->setText(QStringLiteral("TIPO DE RAZAO"));
    o->addWidget(LBLMTIPO, 0, 1);
    // Must come before the next line: a combo box that is not editable has no line edit, and
    // lineEdit() would return null.
    CMBTIPO_RS->setEditable(true);
    CMBTIPO_RS->lineEdit()->setMaxLength(60); // SIS_RS_IDTIPO.TIPO_RS
    // Text typed and confirmed with Enter is not added to the list as a new entry.
    CMBTIPO_RS->setInsertPolicy(QComboBox::NoInsert);
    CMBTIPO_RS->setMinimumContentsLength(22);
    {
        // The names feed the completer; the combo's own entries are not filled here. The list is a
        // copy taken while the page is built, so a type added later would not be suggested.
        QStringList nomes;
        for (const TipoRazao &t : tiposRazao())
            nomes << t.nome.toString();
        // The combo is the completer's parent and deletes it along with itself. Case is ignored,
        // so typing "cli" suggests a name that begins with "CLI".
        auto *c = new QCompleter(nomes, CMBTIPO_RS);
        c->setCaseSensitivity(Qt::CaseInsensitive);
        CMBTIPO_RS->setCompleter(c);
    }
    o->addWidget(CMBTIPO_RS, 0, 2);
    // Radio buttons exclude one another within the same parent. The inner box makes FISICA and
    // JURIDICA a pair of their own, so checking JURIDICA below leaves NOME checked.
    FRACC->setTitle(QStringLiteral("CONTA"));
    auto *cc = new QHBoxLayout(FRACC);
    OPTFISICA->setText(QStringLiteral("FISICA"));
    OPTJURIDICA->setText(QStringLiteral("JURIDICA"));
    OPTJURIDICA->setChecked(true);
    cc->addWidget(OPTFISICA);
    cc->addWidget(OPTJURIDICA);
    o->addWidget(FRACC, 0, 3);
    // Column 4 holds no option and takes the spare width, so the options stay together on the
    // left. The search below spans all five columns and still gets the full width.
    o->setColumnStretch(4, 1);

    TXTPESQUISA->setMaxLength(100);
    // The party search and the account search of step 4220 share one cell: a box layout
    // gives the hidden one no room, so the shown grid takes the page's whole height.
    auto *buscas = new QWidget(FRAOPCSTRAZAO);
    auto *vb = new QVBoxLayout(buscas);
    vb->setContentsMargins(0, 0, 0, 0);
    vb->addWidget(PESQUISA_RAZAO, 1);
    o->addWidget(buscas, 1, 0, 1, 5);
    // The account search of step 4220 reads the same options under its own names.
    for (QObject *c : std::initializer_list<QObject *>{FRAGRID_CONTA->TXTPESQUISA, FRAGRID_CONTA->OPTQQPARTE,
                                                       FRAGRID_CONTA->OPTCOMECA, FRAGRID_CONTA->OPTFIM,
                                                       FRAGRID_CONTA->LBLMNOME, FRAGRID_CONTA->LBLLIMPARPESQUISA})
        if (c)
            c->setObjectName(c->objectName() + QStringLiteral("_CONTA"));
    // This is the account search's own box; the screen's TXTPESQUISA above is a different widget
    // and keeps its limit of 100.
    FRAGRID_CONTA->TXTPESQUISA->setMaxLength(15);
    auto *contas = new QWidget(buscas);
    contas->setObjectName(QStringLiteral("FRACONTAS"));
    // An explicit hide() survives the first showing of the page. Without it the account search
    // would appear together with the party search.
    contas->hide();
    // Keeps a way to reach the frame once this method has returned. The frame belongs to its Qt
    // parent, so the pointer must not be used to delete it.
    quadroContas_ = contas;
    auto *vc = new QVBoxLayout(contas);
    vc->setContentsMargins(0, 0, 0, 0);
    vc->addWidget(FRAGRID_CONTA);
    vc->addWidget(GRIDCONTA, 1);
    vb->addWidget(contas, 1);
    // The search row takes the spare height of the options frame, and the stretch on the next line
    // gives that frame the spare height of the page. Both are needed for the grid to grow with the
    // window.
    o->setRowStretch(1, 1);
    r->addWidget(FRAOPCSTRAZAO, 1);

    auto *instrucao = kit::legenda(
        FRARAZAO_SOCIAL,
        QStringLiteral("Selecione a Razão Social-Para Maiores Detalhes dos Dados da Razão Social -Tecle o Botao AZUL "
                       "R.Social . Se a Razão Selecionada não Estiver Correta Tecle Sobre o LABEL VERDE ,Onde Esta "
                       "Escrito o Nome da Razão Social ,Desta Maneira o Sistema Limpa  A Tela da Razão ,Liberando Para "
                       "Uma Nova Pesquisa.    Apos Confirmado os Dados da Razao ,Tecle Selecionar Razão Para dar "
                       "Inicio ao Processo de Lançamento ."));
    // The instruction is one long line. Unwrapped, it would force the page to at least its full
    // width.
    instrucao->setWordWrap(true);
    instrucao->setStyleSheet(QStringLiteral("color: #555;"));
    r->addWidget(instrucao);
    // With the search closed the chosen party and the instruction stay on top.
    r->addStretch(0);
    return pagina;
}

// Arranges the posting's main data in a grid of five rows, with captions and their boxes side by
// side in columns 0 to 5. The captions that depend on the kind of posting start with general or
// expense wording, such as "TIPO DE DESPESA", and this builder does not switch them for a revenue.
QWidget *FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::montarPaginaLancamento()
{
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRALANCAMENTO);
    // The stretch below the frame takes the spare height, so the frame keeps its natural height at
    // the top.
    v->addStretch(1);
    FRALANCAMENTO->setTitle(QStringLiteral("LANÇAMENTO"));
    auto *g = new QGridLayout(FRALANCAMENTO);
    g->setHorizontalSpacing(10);

    LBLMLACTO->setText(QStringLiteral("DESPE OU REC"));
    LBLMLACTO->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 13pt;"));
    g->addWidget(LBLMLACTO, 0, 0);
    g->addWidget(kit::legenda(FRALANCAMENTO, QStringLiteral("NR LANÇAMENTO")), 0, 1);
    g->addWidget(LBLnLDespREC, 0, 2);
    g->addWidget(LBLFC_DT_HR_EM, 0, 3, 1, 3);

    g->addWidget(kit::legenda(FRALANCAMENTO, QStringLiteral("RAZÃO SOCIAL")), 1, 0);
    // Spans columns 1 to 4 to give a long name room, and leaves column 5 for the party's type.
    g->addWidget(LBLRAZAO_SOCIAL_SEL, 1, 1, 1, 4);
    LBLTIPO_RS->setText(QStringLiteral("FORNECEDOR"));
    g->addWidget(LBLTIPO_RS, 1, 5);

    LBLMTIPO_RECDESP->setText(QStringLiteral("TIPO DE DESPESA"));
    g->addWidget(LBLMTIPO_RECDESP, 2, 0);
    // Reserves width for 30 characters even while the list is empty, so the row does not depend on
    // what is loaded later.
    CMBTIPO_RECDESP->setMinimumContentsLength(30);
    g->addWidget(CMBTIPO_RECDESP, 2, 1, 1, 3);
    g->addWidget(kit::legenda(FRALANCAMENTO, QStringLiteral("DATA LANÇAMENTO")), 2, 4);
    g->addWidget(MSKDT_DESPREC, 2, 5);

    g->addWidget(kit::legenda(FRALANCAMENTO, QStringLiteral("MOEDA ORIGINAL")), 3, 0);
    CMBMOEDA_ORIGINAL->setMinimumContentsLength(20);
    g->addWidget(CMBMOEDA_ORIGINAL, 3, 1, 1, 2);
    g->addWidget(kit::legenda(FRALANCAMENTO, QStringLiteral("COTAÇÃO")), 3, 3);
    g->addWidget(LBLCFMO, 3, 4);

    LBLMVALOR->setText(QStringLiteral("VALOR DE LANCTO"));
    LBLMVALOR->setStyleSheet(QStringLiteral("font-weight: bold;"));
    g->addWidget(LBLMVALOR, 4, 0);
    // The limit is a shared constant, also used for the instalment value on the search page, so
    // both boxes accept amounts of the same length.
    TXTvValor->setMaxLength(ui::filtros::LARGURA_VALOR);
    TXTvValor->setAlignment(Qt::AlignRight);
    TXTvValor->setStyleSheet(QStringLiteral("font-size: 12pt; font-weight: bold;"));
    g->addWidget(TXTvValor, 4, 1, 1, 2);
    g->addWidget(LBLSIGLA, 4, 3);
    // The widest row ends in column 5. The empty column 6 takes the spare width and keeps the
    // boxes from drifting apart.
    g->setColumnStretch(6, 1);
    return pagina;
}

// Puts the CCSP list on top and the codes and names that go with it in labels below. The expense
// and the revenue frame are both laid out, one under the other, and neither is hidden here.
QWidget *FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::montarPaginaEstatistica()
{
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRAESTATISTICA);
    v->addStretch(1);
    FRAESTATISTICA->setTitle(QStringLiteral("ESTATISTICA"));
    auto *g = new QGridLayout(FRAESTATISTICA);
    g->addWidget(kit::legenda(FRAESTATISTICA, QStringLiteral("CCSP-CODIGO DA CONTA DE SERVIÇO E PRODUTO")), 0, 0, 1, 3);
    CMBCCSP->setMinimumContentsLength(50);
    g->addWidget(CMBCCSP, 1, 0, 1, 3);
    g->addWidget(kit::legenda(FRAESTATISTICA, QStringLiteral("CENTRO DE CUSTO")), 2, 0);
    g->addWidget(LBLCCC, 2, 1);
    g->addWidget(LBLCENTRO_CUSTO, 2, 2);

    // Fills one row of a frame: caption, code and name in columns 0, 1 and 2. The grid passed in
    // must be the one installed on the frame passed in, because the caption is created with that
    // frame as parent. For example, row 1 of the expense frame gets "GASTO", then LBLcGD, then
    // LBLNOME_GASTO. Setting the stretch again on each call changes nothing after the first.
    auto par = [](QGroupBox *f, QGridLayout *l, int linha, const QString &texto, QLabel *codigo, QLabel *nome) {
        l->addWidget(kit::legenda(f, texto), linha, 0);
        l->addWidget(codigo, linha, 1);
        l->addWidget(nome, linha, 2);
        l->setColumnStretch(2, 1);
    };
    FRAESTATISTICA_DESPESA->setTitle(QStringLiteral("DESPESA"));
    auto *d = new QGridLayout(FRAESTATISTICA_DESPESA);
    par(FRAESTATISTICA_DESPESA, d, 0, QStringLiteral("TIPO DE DESPESA"), LBLTPD, LBLNOME_DESPCOD);
    par(FRAESTATISTICA_DESPESA, d, 1, QStringLiteral("GASTO"), LBLcGD, LBLNOME_GASTO);
    par(FRAESTATISTICA_DESPESA, d, 2, QStringLiteral("GRUPO DE DESPESA"), LBLGRD, LBLGRUPO_DESPESA);
    g->addWidget(FRAESTATISTICA_DESPESA, 3, 0, 1, 3);
    FRAESTATISTICA_RECEITA->setTitle(QStringLiteral("RECEITA"));
    auto *r = new QGridLayout(FRAESTATISTICA_RECEITA);
    par(FRAESTATISTICA_RECEITA, r, 0, QStringLiteral("RECCOD"), LBLcCR, LBLNOME_RECCOD);
    par(FRAESTATISTICA_RECEITA, r, 1, QStringLiteral("ARRECADAÇÃO"), LBLCAR, LBLNOME_ARRECADACAO);
    g->addWidget(FRAESTATISTICA_RECEITA, 4, 0, 1, 3);
    g->setColumnStretch(2, 1);
    return pagina;
}

// Nests three frames: the document holds the fiscal document, which holds the service invoice. Qt
// hides children with their parent, so hiding the fiscal frame takes the service part with it.
QWidget *FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::montarPaginaDocumento()
{
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRADOCUMENTO);
    v->addStretch(1);
    FRADOCUMENTO->setTitle(QStringLiteral("DOCUMENTO"));
    auto *g = new QGridLayout(FRADOCUMENTO);
    g->addWidget(kit::legenda(FRADOCUMENTO, QStringLiteral("DOCUMENTO")), 0, 0);
    TXTDOCUMENTO->setMaxLength(60);
    g->addWidget(TXTDOCUMENTO, 0, 1);
    g->addWidget(kit::legenda(FRADOCUMENTO, QStringLiteral("CONTROLE")), 0, 2);
    g->addWidget(LBLNRCTRL, 0, 3);
    g->addWidget(kit::legenda(FRADOCUMENTO, QStringLiteral("OBSERVAÇOES DA DESPESA : Maximo 255 caracteres")), 1, 0,
                 1, 4);
    // The caption above states this limit to the user, so the two must change together.
    TXTOBSERVACAO->setMaxLength(255);
    g->addWidget(TXTOBSERVACAO, 2, 0, 1, 4);

    FRADOCUMENTO_SEL->setTitle(QStringLiteral("DOCUMENTO FISCAL"));
    auto *f = new QGridLayout(FRADOCUMENTO_SEL);
    f->addWidget(kit::legenda(FRADOCUMENTO_SEL, QStringLiteral("NR DOCUMENTO FISCAL")), 0, 0);
    // Limits the length to nine characters but does not by itself keep letters out.
    TXTNR_DF->setMaxLength(9);
    f->addWidget(TXTNR_DF, 0, 1);
    f->addWidget(kit::legenda(FRADOCUMENTO_SEL, QStringLiteral("MODELO")), 0, 2);
    CMBMODELOFISCAL->setMinimumContentsLength(30);
    f->addWidget(CMBMODELOFISCAL, 0, 3);
    f->addWidget(kit::legenda(FRADOCUMENTO_SEL, QStringLiteral("DATA")), 0, 4);
    f->addWidget(MSKDT_DF, 0, 5);
    FRADOCUMENTO_SEL_SERVICO->setTitle(QStringLiteral("NOTA FISCAL DE SERVIÇO"));
    auto *s = new QGridLayout(FRADOCUMENTO_SEL_SERVICO);
    s->addWidget(kit::legenda(FRADOCUMENTO_SEL_SERVICO, QStringLiteral("NATUREZA DA OPERAÇÃO")), 0, 0);
    CMBNATUREZANFSE->setMinimumContentsLength(30);
    s->addWidget(CMBNATUREZANFSE, 0, 1);
    s->addWidget(kit::legenda(FRADOCUMENTO_SEL_SERVICO, QStringLiteral("DESCRIÇÃO DO SERVIÇO")), 1, 0);
    TXTDESCRICAO_SERVICO->setMaxLength(255);
    s->addWidget(TXTDESCRICAO_SERVICO, 1, 1);
    BTNFSe->setText(QStringLiteral("NFS-e"));
    // The service-invoice screens come with the fiscal views.
    BTNFSe->setEnabled(false);
    s->addWidget(BTNFSe, 1, 2);
    // Spans the six columns of the fiscal row above, so the service frame is as wide as that row.
    f->addWidget(FRADOCUMENTO_SEL_SERVICO, 1, 0, 1, 6);
    f->setColumnStretch(3, 1);
    g->addWidget(FRADOCUMENTO_SEL, 3, 0, 1, 4);
    g->setColumnStretch(1, 1);
    return pagina;
}

// Arranges the reversal from top to bottom in the order the user needs it: kind, reason,
// justification, warning and consent. The consent box is placed here, but nothing in this builder
// tests it.
QWidget *FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::montarPaginaEstorno()
{
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRAESTORNAR);
    v->addStretch(1);
    FRAESTORNAR->setTitle(QStringLiteral("JUSTIFICATIVA"));
    auto *g = new QGridLayout(FRAESTORNAR);
    // Sets the look alone; the label is given no text here.
    LBLTIPODEESTORNO->setStyleSheet(QStringLiteral("font-weight: bold;"));
    g->addWidget(LBLTIPODEESTORNO, 0, 0, 1, 2);
    g->addWidget(kit::legenda(FRAESTORNAR, QStringLiteral("MOTIVO")), 1, 0);
    CMBJUSTIFICATIVA->setMinimumContentsLength(40);
    g->addWidget(CMBJUSTIFICATIVA, 1, 1);
    g->addWidget(kit::legenda(FRAESTORNAR, QStringLiteral("JUSTIFICATIVA")), 2, 0);
    TXTJUSTIFICATIVA->setMaxLength(255);
    g->addWidget(TXTJUSTIFICATIVA, 2, 1);
    // The warning is a single long string and needs wrapping to fit within the two columns.
    LBLMSGESTORNO->setWordWrap(true);
    LBLMSGESTORNO->setStyleSheet(QStringLiteral("color: #b00020;"));
    LBLMSGESTORNO->setText(QStringLiteral(
        "MUITO CUIDADO AO ESTORNAR UMA OPERAÇÃO,TENHA CERTEZA DA INFORMAÇÃO DOS DADOS SE ESTAO CORRETOS ,CLIENTE "
        ",EMITENTE ,DESTINATARIO ,NUMERO DE NOTA PRODUTO E PROCESSOS ,POIS O ESTORNO DE UM REGISTRO ERRADO ,PODE "
        "TRAZER MUITOS TRANSTORNOS.APOS ESTA CIENCIA ,ACEITE OS TERMOS DE ESTORNO E TECLE ESTORNAR"));
    g->addWidget(LBLMSGESTORNO, 3, 0, 1, 2);
    CHKESTORNO->setText(QStringLiteral("LI AS INFORMAÇOES E TENHO CERTEZA DO ESTORNO"));
    g->addWidget(CHKESTORNO, 4, 0, 1, 2);
    g->setColumnStretch(1, 1);
    return pagina;
}

} // namespace arv::lancamentos
