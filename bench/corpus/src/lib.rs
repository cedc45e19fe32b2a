//! Benchmark corpus: protocol message types deriving both traits, written by
//! gen.py. Which derive they use is chosen by the crate's features: `ours`,
//! `noop` (a derive that returns nothing) or `floor` (returns recorded text).
#![allow(dead_code)]

#[cfg(feature = "floor")]
use vorle_floor::{Deserialize, Serialize};
#[cfg(feature = "noop")]
use vorle_noop::{Deserialize, Serialize};
#[cfg(feature = "ours")]
use vorle_derive::{Deserialize, Serialize};

#[derive(Serialize, Deserialize)]
pub struct RoleSummary(pub Vec<String>);

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct VolumeParams<T> {
    pub items: Vec<T>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub next_cursor: Option<String>,
    pub total_count: u64,
}

#[derive(Serialize, Deserialize)]
pub struct RoleSummary2(pub u64);

/// A MetricInfo message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct MetricInfo {
    /// The enabled.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub enabled: Option<Vec<RoleSummary>>,
    /// The description.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub description: Option<i64>,
    /// The checksum.
    pub checksum: u64,
    pub code: i32,
    #[vorle(rename = "region")]
    pub region: Vec<u16>,
    pub progress: RoleSummary2,
    pub message: RoleSummary,
}

#[derive(Serialize, Deserialize)]
#[vorle(transparent)]
pub struct RoleDetails(pub Vec<String>);

/// A PolicyDetails message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub struct PolicyDetails {
    pub cursor: u64,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub zone: Option<f64>,
    pub tags: MetricInfo,
    /// The state.
    pub state: bool,
    pub size_bytes: i32,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub labels: Option<bool>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub region: Option<u16>,
    #[vorle(flatten)]
    pub message: MetricInfo,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub owner_id_8: Option<i64>,
}

/// A QuerySpec message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub struct QuerySpec {
    pub size_bytes: RoleSummary,
    pub priority: RoleDetails,
    pub owner_id: String,
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "op", rename_all = "lowercase")]
pub enum BillingResponse {
    Degraded {
        offset: Vec<u16>,
    },
    Active {
        /// The checksum.
        checksum: f64,
    },
    Deleted {
        #[vorle(skip_serializing_if = "Option::is_none")]
        timeout_ms: Option<Vec<bool>>,
        /// The message.
        #[vorle(skip_serializing_if = "Option::is_none")]
        message: Option<Vec<bool>>,
        limit: u32,
        retries: bool,
    },
    Archived,
    Updated(RoleSummary),
    Failed {
        count: QuerySpec,
        /// The name.
        #[vorle(skip)]
        name: Option<u64>,
    },
}

/// A VolumeResponse message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct VolumeResponse {
    pub code: String,
    /// The kind.
    pub kind: f64,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub description: Option<i64>,
    pub name: i32,
    /// The reason.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub reason: Option<PolicyDetails>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub state: Option<bool>,
    /// The message.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub message: Option<i32>,
    /// The locale.
    pub locale: PolicyDetails,
}

/// A EventSpec message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct EventSpec {
    pub message: Vec<f64>,
    /// The timeout ms.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub timeout_ms: Option<u64>,
    /// The weight.
    #[vorle(rename = "weight", skip_serializing_if = "Option::is_none", default)]
    pub weight: Option<MetricInfo>,
    pub offset: MetricInfo,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub revision: Option<Vec<f64>>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub size_bytes: Option<Vec<String>>,
}

/// A TokenStatus message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub struct TokenStatus {
    pub tags: RoleSummary2,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub path: Option<i64>,
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "event", rename_all = "snake_case")]
pub enum ProjectOptions {
    Archived {
        owner_id: u64,
        #[vorle(skip_serializing_if = "Option::is_none")]
        state: Option<Vec<u32>>,
        #[vorle(rename = "email", skip_serializing_if = "Option::is_none")]
        email: Option<Vec<TokenStatus>>,
        /// The path.
        #[vorle(skip_serializing_if = "Option::is_none")]
        path: Option<VolumeResponse>,
    },
    Pending {
        #[vorle(rename = "url", skip_serializing_if = "Option::is_none")]
        url: Option<Vec<String>>,
        /// The enabled.
        enabled: QuerySpec,
        locale: std::collections::BTreeMap<String, u64>,
    },
    Healthy {
        #[vorle(rename = "retries", skip_serializing_if = "Option::is_none", default)]
        retries: Option<Vec<EventSpec>>,
    },
}

/// A WebhookParams message.
#[derive(Serialize, Deserialize)]
pub struct WebhookParams {
    #[vorle(rename = "checksum")]
    pub checksum: Vec<i64>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub size_bytes: Option<String>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub enum RoleInfo {
    Failed {
        progress: EventSpec,
        labels: u64,
    },
    Created {
        #[vorle(default, skip_serializing_if = "Vec::is_empty")]
        created_at: Vec<i32>,
        /// The locale.
        #[vorle(skip_serializing_if = "Option::is_none")]
        locale: Option<u64>,
        revision: i32,
    },
}

/// A QueryResponse message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub struct QueryResponse {
    pub zone: i64,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub score: Option<String>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub priority: Option<String>,
    /// The updated at 3.
    #[vorle(skip)]
    pub updated_at_3: Option<u64>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum WorkspaceSummary {
    Archived,
    Cancelled,
    Updated,
    Unknown,
    #[vorle(rename = "RUNNING")]
    Running,
}

/// A TopicFilter message.
#[derive(Serialize, Deserialize)]
pub struct TopicFilter {
    /// The owner id.
    #[vorle(skip)]
    pub owner_id: Option<u64>,
    pub id: EventSpec,
    pub message: u32,
}

/// A PolicySummary message.
#[derive(Serialize, Deserialize)]
pub struct PolicySummary {
    pub count: WorkspaceSummary,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub updated_at: Option<u16>,
}

/// A ArtifactInfo message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub struct ArtifactInfo {
    pub offset: WorkspaceSummary,
    #[vorle(rename = "updatedat")]
    pub updated_at: Vec<VolumeResponse>,
}

/// A BillingSpec message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub struct BillingSpec {
    #[vorle(skip)]
    pub path: Option<u64>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub score: Option<std::collections::BTreeMap<String, u32>>,
    pub kind: bool,
    pub count: i32,
}

/// A IndexFilter message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct IndexFilter {
    pub enabled: u16,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub retries: Option<i32>,
}

#[derive(Serialize, Deserialize)]
pub struct BuildFilter(pub Vec<String>);

/// A DeployRequest message.
#[derive(Serialize, Deserialize)]
pub struct DeployRequest {
    pub id: BuildFilter,
    /// The description.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub description: Option<RoleDetails>,
    /// The retries.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub retries: Option<PolicySummary>,
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "type", rename_all = "SCREAMING_SNAKE_CASE")]
pub enum BuildResult {
    Degraded {
        #[vorle(skip_serializing_if = "Option::is_none")]
        updated_at: Option<u64>,
    },
    Healthy {
        /// The description.
        #[vorle(rename = "description", skip_serializing_if = "Option::is_none", default)]
        description: Option<u64>,
        cursor: u16,
        #[vorle(rename = "progress", skip_serializing_if = "Option::is_none", default)]
        progress: Option<bool>,
        #[vorle(skip_serializing_if = "Option::is_none")]
        revision: Option<TopicFilter>,
    },
    Queued(QuerySpec),
    Failed {
        #[vorle(rename = "timeoutms")]
        timeout_ms: String,
        reason: WorkspaceSummary,
        #[vorle(rename = "path2", skip_serializing_if = "Option::is_none")]
        path_2: Option<u64>,
        code: RoleDetails,
    },
    Succeeded {
        checksum: i64,
        cursor: WorkspaceSummary,
    },
    Created,
}

/// A TokenInfo message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "PascalCase")]
pub struct TokenInfo {
    pub id: u32,
    pub version: WorkspaceSummary,
}

/// A PolicyEntry message.
#[derive(Serialize, Deserialize)]
pub struct PolicyEntry {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub etag: Option<bool>,
    pub enabled: QueryResponse,
}

/// A TokenStatus2 message.
#[derive(Serialize, Deserialize)]
pub struct TokenStatus2 {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub state: Option<WorkspaceSummary>,
    pub expires_at: f64,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub labels: Option<std::collections::BTreeMap<String, u16>>,
    pub code: bool,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub reason: Option<Vec<i64>>,
    pub display_name: i64,
    pub id: f64,
    #[vorle(rename = "name")]
    pub name: u16,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct VolumeOptions<T> {
    pub items: Vec<T>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub next_cursor: Option<String>,
    pub total_count: u64,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub enum TokenRequest {
    Paused {
        #[vorle(rename = "email")]
        email: f64,
        /// The enabled.
        enabled: RoleSummary2,
    },
    Created {
        #[vorle(skip_serializing_if = "Option::is_none")]
        owner_id: Option<i64>,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        kind: Option<Vec<f64>>,
        #[vorle(rename = "score")]
        score: bool,
    },
    Succeeded(RoleSummary2),
    Unknown {
        /// The email.
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        email: Option<bool>,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        weight: Option<u32>,
    },
    Archived {
        #[vorle(default, skip_serializing_if = "Vec::is_empty")]
        count: Vec<PolicyDetails>,
        #[vorle(skip_serializing_if = "Option::is_none")]
        message: Option<u64>,
        description: BillingSpec,
    },
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "lowercase")]
pub enum VolumeChange {
    Failed(TokenStatus),
    Updated {
        /// The tags.
        #[vorle(rename = "tags", skip_serializing_if = "Option::is_none", default)]
        tags: Option<f64>,
        version: BuildFilter,
        /// The offset.
        #[vorle(rename = "offset", skip_serializing_if = "Option::is_none")]
        offset: Option<bool>,
    },
    Healthy {
        size_bytes: std::collections::BTreeMap<String, String>,
        #[vorle(skip_serializing_if = "Option::is_none")]
        labels: Option<i32>,
        version: bool,
    },
    Archived(QueryResponse),
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "op", rename_all = "kebab-case")]
pub enum QueryChange {
    Active {
        expires_at: u64,
        #[vorle(skip_serializing_if = "Option::is_none")]
        labels: Option<String>,
    },
    Failed,
    Succeeded(BillingSpec),
    Healthy {
        #[vorle(alias = "progress_old")]
        progress: TokenInfo,
        score: u32,
        #[vorle(rename = "path2", skip_serializing_if = "Option::is_none", default)]
        path_2: Option<WorkspaceSummary>,
    },
}

/// A StreamChange message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub struct StreamChange {
    /// The weight.
    pub weight: u32,
    /// The enabled.
    #[vorle(rename = "enabled")]
    pub enabled: WorkspaceSummary,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub tags: Option<f64>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub tags_3: Option<String>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub description: Option<String>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub labels: Option<TokenStatus>,
    #[vorle(rename = "parentid", skip_serializing_if = "Option::is_none", default)]
    pub parent_id: Option<TokenStatus>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub id: Option<i64>,
    /// The email.
    pub email: RoleSummary,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "lowercase")]
pub enum WebhookOptions {
    Created,
    Unknown,
    Cancelled,
    Degraded,
    Deleted,
    Healthy,
    Updated,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub enum FirmwareDetails {
    Cancelled(PolicyDetails),
    Active(PolicyEntry),
    Pending {
        /// The display name.
        display_name: String,
    },
    Succeeded {
        /// The tags.
        tags: QueryResponse,
        /// The display name.
        #[vorle(skip_serializing_if = "Option::is_none", default, alias = "display_name_old")]
        display_name: Option<std::collections::BTreeMap<String, i64>>,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        display_name_2: Option<f64>,
    },
    Running {
        kind: WebhookOptions,
        enabled: String,
    },
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "lowercase")]
pub enum ArtifactStatus {
    Archived,
    Pending,
    Active,
    Unknown,
}

/// A VolumeSpec message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "PascalCase")]
pub struct VolumeSpec {
    /// The owner id.
    pub owner_id: u32,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub email: Option<u32>,
    pub zone: i32,
    #[vorle(skip_serializing_if = "Option::is_none", default, alias = "etag_old")]
    pub etag: Option<Vec<WorkspaceSummary>>,
    pub message_4: u32,
    pub priority: StreamChange,
    /// The region.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub region: Option<std::collections::BTreeMap<String, RoleDetails>>,
    /// The display name 7.
    pub display_name_7: String,
}

/// A IndexSpec message.
#[derive(Serialize, Deserialize)]
pub struct IndexSpec {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub revision: Option<u32>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub expires_at: Option<std::collections::BTreeMap<String, i32>>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub score: Option<RoleDetails>,
    #[vorle(skip)]
    pub cursor: Option<u64>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub updated_at: Option<u64>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub id: Option<TokenStatus>,
}

/// A RoleChange message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "PascalCase")]
pub struct RoleChange {
    #[vorle(rename = "version")]
    pub version: EventSpec,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub region: Option<u32>,
    /// The state.
    pub state: Vec<u32>,
    pub etag: EventSpec,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub progress: Option<String>,
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "event", rename_all = "lowercase")]
pub enum QueryStatus {
    Paused {
        #[vorle(skip_serializing_if = "Option::is_none")]
        revision: Option<f64>,
        #[vorle(rename = "name", skip_serializing_if = "Option::is_none")]
        name: Option<u16>,
        limit: bool,
    },
    Running {
        message: i64,
        #[vorle(rename = "ownerid")]
        owner_id: u64,
        /// The weight.
        weight: ArtifactStatus,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        id: Option<String>,
    },
    Degraded {
        /// The description.
        #[vorle(skip_serializing_if = "Option::is_none")]
        description: Option<i32>,
    },
    Failed(VolumeResponse),
    Cancelled {
        /// The score.
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        score: Option<f64>,
        /// The message.
        #[vorle(skip_serializing_if = "Option::is_none", alias = "message_old")]
        message: Option<u32>,
        /// The state.
        #[vorle(skip)]
        state: Option<u64>,
    },
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "event", rename_all = "lowercase")]
pub enum QueryChange2 {
    Failed,
    Created {
        /// The size bytes.
        size_bytes: String,
        cursor: String,
        /// The limit.
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        limit: Option<WebhookOptions>,
    },
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct ProjectResponse<T> {
    pub items: Vec<T>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub next_cursor: Option<String>,
    pub total_count: u64,
}

#[derive(Serialize, Deserialize)]
pub struct TokenRequest2(pub Vec<String>);

/// A SessionInfo message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "PascalCase")]
pub struct SessionInfo {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub display_name: Option<ArtifactStatus>,
    /// The tags.
    pub tags: bool,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub locale: Option<f64>,
    /// The reason.
    pub reason: String,
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "event", rename_all = "camelCase")]
pub enum QueueResult {
    Failed {
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        expires_at: Option<PolicySummary>,
        #[vorle(skip_serializing_if = "Option::is_none")]
        code: Option<Vec<SessionInfo>>,
        #[vorle(skip)]
        progress: Option<u64>,
        /// The zone.
        zone: std::collections::BTreeMap<String, f64>,
    },
    Cancelled(WebhookParams),
    Pending {
        limit: f64,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        count: Option<u32>,
        /// The checksum.
        checksum: String,
    },
}

/// A SessionFilter message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub struct SessionFilter {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub tags: Option<f64>,
    /// The timeout ms.
    pub timeout_ms: WebhookParams,
    pub url: i32,
    pub priority: i64,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub parent_id: Option<i64>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct DeployResult<T> {
    pub items: Vec<T>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub next_cursor: Option<String>,
    pub total_count: u64,
}

/// A InvoiceDetails message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct InvoiceDetails {
    pub reason: Vec<ArtifactInfo>,
    pub size_bytes: u64,
    pub id: bool,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub owner_id: Option<f64>,
    #[vorle(skip_serializing_if = "Option::is_none", alias = "parent_id_old")]
    pub parent_id: Option<TokenStatus>,
}

/// A BillingStatus message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub struct BillingStatus {
    /// The owner id.
    pub owner_id: bool,
    pub labels: TokenStatus,
    /// The message.
    pub message: i32,
    #[vorle(rename = "reason")]
    pub reason: u64,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub version: Option<TokenRequest2>,
    pub etag: f64,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "lowercase")]
pub enum StreamInfo {
    Degraded,
    #[vorle(rename = "CANCELLED")]
    Cancelled,
    Paused,
    #[vorle(rename = "ARCHIVED")]
    Archived,
}

#[derive(Serialize, Deserialize)]
#[vorle(untagged, rename_all = "lowercase")]
pub enum DeployParams {
    Succeeded {
        expires_at: TopicFilter,
        cursor: ArtifactStatus,
        locale: u16,
    },
    Running {
        checksum: i64,
    },
    Cancelled {
        count: std::collections::BTreeMap<String, RoleChange>,
        size_bytes: SessionFilter,
    },
    Unknown {
        #[vorle(skip_serializing_if = "Option::is_none")]
        checksum: Option<bool>,
        version: WebhookOptions,
        #[vorle(skip_serializing_if = "Option::is_none")]
        limit: Option<TokenInfo>,
        #[vorle(skip_serializing_if = "Option::is_none")]
        code: Option<String>,
    },
}

/// A FirmwareResponse message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct FirmwareResponse {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub retries: Option<i32>,
    pub locale: std::collections::BTreeMap<String, i64>,
    /// The region.
    pub region: bool,
    pub id: BuildFilter,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub reason: Option<u16>,
}

/// A QueueStatus message.
#[derive(Serialize, Deserialize)]
pub struct QueueStatus {
    pub limit: u64,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub updated_at: Option<i32>,
}

/// A DeploySpec message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct DeploySpec {
    /// The enabled.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub enabled: Option<f64>,
    pub expires_at: RoleSummary,
    pub email: i64,
    pub tags: VolumeSpec,
    /// The url 4.
    pub url_4: i32,
    pub created_at: String,
    pub size_bytes: bool,
}

/// A TopicInfo message.
#[derive(Serialize, Deserialize)]
pub struct TopicInfo {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub updated_at: Option<u64>,
    pub path: String,
    pub state_2: DeployRequest,
    #[vorle(rename = "createdat", skip_serializing_if = "Option::is_none", default)]
    pub created_at: Option<Vec<TokenInfo>>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub enum ClusterFilter {
    Deleted,
    #[vorle(rename = "QUEUED")]
    Queued,
    Paused,
    #[vorle(rename = "ARCHIVED")]
    Archived,
    Inactive,
    Pending,
    Healthy,
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "t", content = "c", rename_all = "SCREAMING_SNAKE_CASE")]
pub enum TopicConfig {
    Failed {
        email: Vec<u32>,
        /// The id.
        id: EventSpec,
        state: i32,
    },
    Running {
        message: u16,
        checksum: Vec<f64>,
    },
    Updated(StreamChange),
    Queued {
        /// The description.
        #[vorle(alias = "description_old")]
        description: f64,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        reason: Option<u32>,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        enabled: Option<Vec<i32>>,
        /// The locale.
        locale: std::collections::BTreeMap<String, String>,
    },
    Active,
}

#[derive(Serialize, Deserialize)]
#[vorle(untagged, rename_all = "snake_case")]
pub enum RoleEntry {
    Active {
        #[vorle(skip_serializing_if = "Option::is_none")]
        locale: Option<u32>,
        count: ClusterFilter,
        created_at: Vec<u16>,
    },
    Inactive {
        /// The tags.
        tags: WorkspaceSummary,
    },
    Unknown {
        #[vorle(skip_serializing_if = "Option::is_none")]
        message: Option<String>,
        #[vorle(rename = "description")]
        description: std::collections::BTreeMap<String, u32>,
    },
    Pending {
        /// The message.
        #[vorle(skip_serializing_if = "Option::is_none", alias = "message_old")]
        message: Option<i64>,
        /// The locale.
        #[vorle(skip_serializing_if = "Option::is_none")]
        locale: Option<i64>,
        #[vorle(rename = "labels", alias = "labels_old")]
        labels: bool,
        /// The path.
        #[vorle(skip_serializing_if = "Option::is_none")]
        path: Option<bool>,
    },
    Degraded {
        #[vorle(alias = "weight_old")]
        weight: SessionInfo,
        /// The display name.
        #[vorle(skip_serializing_if = "Option::is_none")]
        display_name: Option<PolicyDetails>,
        #[vorle(rename = "ownerid", skip_serializing_if = "Option::is_none", default)]
        owner_id: Option<RoleSummary2>,
    },
    Queued {
        #[vorle(rename = "path")]
        path: i32,
        revision: SessionFilter,
        /// The size bytes.
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        size_bytes: Option<StreamInfo>,
        count: Vec<bool>,
    },
}

/// A RoleResult message.
#[derive(Serialize, Deserialize)]
pub struct RoleResult {
    /// The tags.
    pub tags: i64,
    #[vorle(skip)]
    pub state: Option<u64>,
    /// The cursor.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub cursor: Option<TopicFilter>,
    /// The progress.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub progress: Option<f64>,
}

/// A QueueSummary message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub struct QueueSummary {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub limit: Option<Vec<u64>>,
    pub version: String,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub owner_id: Option<f64>,
    /// The path.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub path: Option<Vec<bool>>,
    /// The locale.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub locale: Option<u16>,
}

/// A PolicyOptions message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub struct PolicyOptions {
    pub url: bool,
    /// The labels.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub labels: Option<Vec<bool>>,
    pub region: i64,
    /// The etag.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub etag: Option<u16>,
    #[vorle(flatten)]
    pub path: PolicyEntry,
}

#[derive(Serialize, Deserialize)]
pub struct NodeEntry(pub Vec<String>);

/// A EventInfo message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct EventInfo {
    /// The description.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub description: Option<i32>,
    #[vorle(flatten)]
    pub code: TopicInfo,
}

/// A SessionStatus message.
#[derive(Serialize, Deserialize)]
pub struct SessionStatus {
    /// The count.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub count: Option<bool>,
    /// The enabled.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub enabled: Option<StreamInfo>,
    /// The expires at.
    #[vorle(rename = "expiresat", skip_serializing_if = "Option::is_none", default)]
    pub expires_at: Option<i32>,
    /// The checksum.
    pub checksum: BillingStatus,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub tags: Option<i64>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub revision: Option<TokenStatus>,
}

/// A MetricParams message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct MetricParams {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub enabled: Option<std::collections::BTreeMap<String, ClusterFilter>>,
    pub priority: VolumeResponse,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub message: Option<bool>,
    /// The name.
    pub name: f64,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub score: Option<f64>,
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "t", content = "c", rename_all = "snake_case")]
pub enum QueryStatus2 {
    Unknown {
        region: Vec<SessionStatus>,
        /// The locale.
        locale: i32,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        count: Option<StreamInfo>,
    },
    Updated {
        #[vorle(rename = "offset")]
        offset: MetricParams,
        region: RoleDetails,
    },
    Deleted,
}

/// A RoleInfo2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE", deny_unknown_fields)]
pub struct RoleInfo2 {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub zone: Option<i64>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub name: Option<WorkspaceSummary>,
    pub owner_id: u32,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub updated_at: Option<EventSpec>,
    pub enabled: u32,
    /// The state.
    pub state: WebhookOptions,
    /// The url 6.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub url_6: Option<DeployRequest>,
}

/// A QueryStatus3 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub struct QueryStatus3 {
    #[vorle(rename = "email", skip_serializing_if = "Option::is_none", default)]
    pub email: Option<String>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub offset: Option<SessionInfo>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub id: Option<u16>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub enabled: Option<u16>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub updated_at: Option<RoleSummary2>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub reason_5: Option<IndexSpec>,
    /// The path.
    pub path: DeployRequest,
    pub name: i32,
}

/// A TopicSpec message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct TopicSpec {
    pub weight: u32,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub revision: Option<StreamInfo>,
    pub owner_id: i64,
    #[vorle(skip)]
    pub parent_id: Option<u64>,
    #[vorle(rename = "message")]
    pub message: u64,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub name: Option<Vec<u16>>,
    pub tags: TopicInfo,
    #[vorle(rename = "enabled7", skip_serializing_if = "Option::is_none", default)]
    pub enabled_7: Option<SessionInfo>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub owner_id_8: Option<ArtifactStatus>,
}

#[derive(Serialize, Deserialize)]
#[vorle(untagged, rename_all = "kebab-case")]
pub enum DeviceOptions {
    Paused {
        /// The parent id.
        parent_id: u16,
        /// The id.
        #[vorle(skip_serializing_if = "Option::is_none", default, alias = "id_old")]
        id: Option<bool>,
        revision: QueueSummary,
        /// The name.
        #[vorle(skip_serializing_if = "Option::is_none")]
        name: Option<u32>,
    },
    Failed {
        zone: u64,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        name: Option<PolicyDetails>,
        reason: u16,
    },
    Archived {
        checksum: VolumeSpec,
        /// The tags.
        tags: String,
    },
    Active {
        #[vorle(skip_serializing_if = "Option::is_none", alias = "priority_old")]
        priority: Option<WorkspaceSummary>,
        email: Vec<i32>,
        /// The enabled.
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        enabled: Option<i32>,
        /// The message.
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        message: Option<RoleResult>,
    },
}

/// A ProjectResponse2 message.
#[derive(Serialize, Deserialize)]
pub struct ProjectResponse2 {
    /// The revision.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub revision: Option<u16>,
    pub version: WorkspaceSummary,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub weight: Option<u16>,
    pub display_name: EventInfo,
    pub path: SessionInfo,
}

/// A SessionSummary message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct SessionSummary {
    pub state: i32,
    /// The offset.
    pub offset: u16,
    /// The id.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub id: Option<ArtifactStatus>,
    /// The zone.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub zone: Option<f64>,
    pub enabled: IndexSpec,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub expires_at: Option<u32>,
    #[vorle(rename = "reason", skip_serializing_if = "Option::is_none")]
    pub reason: Option<IndexFilter>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub enum FirmwareFilter {
    Inactive,
    Failed,
    Healthy,
    Active,
    #[vorle(rename = "DEGRADED")]
    Degraded,
}

/// A VolumeDetails message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub struct VolumeDetails {
    pub name: StreamChange,
    pub zone: WorkspaceSummary,
    pub email: String,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub path: Option<std::collections::BTreeMap<String, u32>>,
    /// The region.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub region: Option<u32>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub revision: Option<f64>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub parent_id: Option<i32>,
    #[vorle(rename = "weight", skip_serializing_if = "Option::is_none", default)]
    pub weight: Option<u32>,
    pub display_name: WorkspaceSummary,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum WorkspaceResult {
    Degraded,
    Inactive,
    Created,
    Pending,
    Archived,
    Unknown,
}

#[derive(Serialize, Deserialize)]
pub struct MetricRequest(pub String);

/// A NodeDetails message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct NodeDetails {
    /// The expires at.
    #[vorle(rename = "expiresat", skip_serializing_if = "Option::is_none")]
    pub expires_at: Option<i64>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub timeout_ms: Option<WebhookParams>,
    #[vorle(skip)]
    pub created_at: Option<u64>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub labels: Option<i64>,
}

/// A TopicInfo2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE", deny_unknown_fields)]
pub struct TopicInfo2 {
    /// The progress.
    pub progress: ClusterFilter,
    pub expires_at: u64,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub tags: Option<bool>,
    #[vorle(rename = "score")]
    pub score: WorkspaceSummary,
    pub email: i32,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub id_5: Option<u64>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct ProjectSummary<T> {
    pub items: Vec<T>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub next_cursor: Option<String>,
    pub total_count: u64,
}

/// A PolicyOptions2 message.
#[derive(Serialize, Deserialize)]
pub struct PolicyOptions2 {
    #[vorle(flatten)]
    pub score: VolumeResponse,
    #[vorle(rename = "checksum")]
    pub checksum: i32,
    /// The parent id.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub parent_id: Option<f64>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub tags: Option<std::collections::BTreeMap<String, SessionSummary>>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub weight: Option<bool>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub reason: Option<ArtifactStatus>,
    /// The state.
    pub state: u16,
    /// The etag.
    pub etag: String,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum EventSpec2 {
    Updated,
    Succeeded,
    Pending,
    Degraded,
    Running,
}

/// A AccountRequest message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct AccountRequest {
    /// The timeout ms.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub timeout_ms: Option<std::collections::BTreeMap<String, VolumeDetails>>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub kind: Option<TopicInfo>,
    /// The checksum.
    #[vorle(default, skip_serializing_if = "Vec::is_empty")]
    pub checksum: Vec<i64>,
    #[vorle(rename = "parentid", alias = "parent_id_old")]
    pub parent_id: ArtifactInfo,
    pub expires_at_4: std::collections::BTreeMap<String, f64>,
}

/// A PolicySpec message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct PolicySpec {
    #[vorle(rename = "updatedat")]
    pub updated_at: bool,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub reason: Option<WebhookOptions>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub expires_at: Option<u64>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub zone: Option<i64>,
    pub updated_at_4: ArtifactInfo,
    /// The count.
    #[vorle(skip_serializing_if = "Option::is_none", alias = "count_old")]
    pub count: Option<FirmwareFilter>,
}

/// A NetworkDetails message.
#[derive(Serialize, Deserialize)]
pub struct NetworkDetails {
    /// The parent id.
    pub parent_id: u32,
    #[vorle(rename = "name")]
    pub name: String,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub message: Option<u16>,
    pub zone: bool,
    /// The enabled.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub enabled: Option<PolicyDetails>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub limit: Option<i32>,
    /// The tags.
    pub tags: Vec<i32>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub timeout_ms: Option<PolicyOptions2>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum ClusterSpec {
    Degraded {
        #[vorle(skip_serializing_if = "Option::is_none")]
        kind: Option<EventSpec2>,
    },
    Active(MetricInfo),
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub enum CacheDetails {
    Cancelled,
    Unknown,
    Failed,
    Updated,
}

/// A NetworkResponse message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct NetworkResponse {
    pub limit: u32,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub priority: Option<std::collections::BTreeMap<String, u16>>,
    /// The retries.
    #[vorle(alias = "retries_old")]
    pub retries: u32,
    pub path: Vec<f64>,
}

/// A FirmwareSummary message.
#[derive(Serialize, Deserialize)]
pub struct FirmwareSummary {
    pub version: f64,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub score: Option<TopicInfo2>,
    #[vorle(rename = "reason", skip_serializing_if = "Option::is_none")]
    pub reason: Option<i64>,
}

#[derive(Serialize, Deserialize)]
#[vorle(transparent)]
pub struct DeployEntry(pub u64);

/// A StreamResponse message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "PascalCase")]
pub struct StreamResponse {
    pub enabled: std::collections::BTreeMap<String, f64>,
    #[vorle(skip)]
    pub expires_at: Option<u64>,
    /// The timeout ms.
    #[vorle(rename = "timeoutms")]
    pub timeout_ms: Vec<i64>,
    #[vorle(rename = "limit", skip_serializing_if = "Option::is_none")]
    pub limit: Option<i32>,
    /// The reason.
    pub reason: f64,
}

/// A AccountConfig message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct AccountConfig {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub retries: Option<u32>,
    /// The version.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub version: Option<TokenStatus2>,
}

/// A IndexChange message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct IndexChange {
    pub offset: StreamInfo,
    pub retries: String,
    /// The weight.
    #[vorle(rename = "weight")]
    pub weight: Vec<ArtifactStatus>,
    #[vorle(flatten)]
    pub cursor_3: QueueSummary,
}

/// A QueueInfo message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct QueueInfo {
    #[vorle(rename = "state")]
    pub state: bool,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub owner_id: Option<Vec<i32>>,
    /// The retries.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub retries: Option<u32>,
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "t", content = "c", rename_all = "lowercase")]
pub enum InvoiceFilter {
    Inactive(TopicFilter),
    Cancelled(TokenStatus2),
    Healthy(QueryStatus3),
    Pending(TopicFilter),
}

/// A NodeFilter message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct NodeFilter {
    /// The description.
    #[vorle(rename = "description")]
    pub description: i32,
    pub state: i64,
    pub region: f64,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub locale: Option<TokenInfo>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum PolicySummary2 {
    Degraded,
    Archived {
        url: bool,
        /// The tags.
        tags: u32,
        score: EventSpec,
        /// The retries.
        #[vorle(skip_serializing_if = "Option::is_none")]
        retries: Option<bool>,
    },
    Inactive {
        #[vorle(rename = "retries", skip_serializing_if = "Option::is_none", default)]
        retries: Option<RoleChange>,
        #[vorle(default, skip_serializing_if = "Vec::is_empty")]
        score: Vec<u32>,
        limit: u16,
    },
    Queued(TopicInfo2),
    Updated,
}

/// A ArtifactOptions message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub struct ArtifactOptions {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub reason: Option<i32>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub count: Option<StreamResponse>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub description: Option<i32>,
    /// The labels.
    pub labels: InvoiceDetails,
    pub locale: u64,
    pub region: EventSpec2,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub tags: Option<WorkspaceResult>,
    #[vorle(skip_serializing_if = "Option::is_none", default, alias = "zone_old")]
    pub zone: Option<String>,
    pub url: Vec<u16>,
}

/// A EventStatus message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct EventStatus {
    pub checksum: i64,
    #[vorle(rename = "timeoutms")]
    pub timeout_ms: u16,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub state: Option<WorkspaceSummary>,
    #[vorle(rename = "locale3")]
    pub locale_3: f64,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub message: Option<i64>,
    pub weight: f64,
    pub code_6: u32,
    pub code: i64,
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "op", rename_all = "lowercase")]
pub enum CacheOptions {
    Created,
    Degraded {
        tags: ArtifactStatus,
        weight: Vec<WorkspaceResult>,
    },
    Pending {
        /// The code.
        #[vorle(skip_serializing_if = "Option::is_none")]
        code: Option<TokenInfo>,
        kind: bool,
    },
    Cancelled {
        #[vorle(skip_serializing_if = "Option::is_none")]
        timeout_ms: Option<i32>,
        /// The region.
        region: u32,
        #[vorle(skip_serializing_if = "Option::is_none")]
        priority: Option<Vec<TopicInfo2>>,
        etag: i32,
    },
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "lowercase")]
pub enum RoleStatus {
    Succeeded,
    Inactive,
    Updated,
    Pending,
    Deleted,
    Queued,
}

/// A QueueDetails message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub struct QueueDetails {
    /// The offset.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub offset: Option<i64>,
    #[vorle(flatten)]
    pub retries: TopicFilter,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub limit: Option<std::collections::BTreeMap<String, i64>>,
    /// The created at.
    #[vorle(flatten)]
    pub created_at: QueueSummary,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub labels: Option<CacheDetails>,
    pub display_name: Vec<i64>,
    /// The progress.
    pub progress: Vec<bool>,
}

/// A QueueFilter message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct QueueFilter {
    pub name: u64,
    pub version: f64,
    #[vorle(rename = "path")]
    pub path: i32,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub reason: Option<VolumeSpec>,
}

/// A ProjectParams message.
#[derive(Serialize, Deserialize)]
pub struct ProjectParams {
    pub state: bool,
    pub priority: CacheDetails,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub size_bytes: Option<RoleStatus>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub revision: Option<String>,
    #[vorle(alias = "tags_old")]
    pub tags: bool,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub code_5: Option<u16>,
    pub created_at: Vec<RoleInfo2>,
}

/// A ArtifactInfo2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub struct ArtifactInfo2 {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub email: Option<RoleResult>,
    pub locale: u64,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub score: Option<Vec<u64>>,
    pub kind: u32,
    pub expires_at: String,
    pub updated_at: u32,
}

/// A EventEntry message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "PascalCase")]
pub struct EventEntry {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub priority: Option<i64>,
    #[vorle(rename = "score", skip_serializing_if = "Option::is_none")]
    pub score: Option<WebhookOptions>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub retries: Option<bool>,
    /// The reason.
    pub reason: u32,
    /// The locale.
    pub locale: Vec<bool>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "lowercase")]
pub enum DeviceInfo {
    Inactive,
    Queued,
    Created,
}

/// A MetricResult message.
#[derive(Serialize, Deserialize)]
pub struct MetricResult {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub weight: Option<u64>,
    /// The progress.
    pub progress: BuildFilter,
    /// The offset.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub offset: Option<Vec<bool>>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub code: Option<u16>,
    pub labels: CacheDetails,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub region: Option<RoleResult>,
    /// The display name.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub display_name: Option<NodeFilter>,
    /// The enabled.
    #[vorle(skip)]
    pub enabled: Option<u64>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct StreamEntry<T> {
    pub items: Vec<T>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub next_cursor: Option<String>,
    pub total_count: u64,
}

/// A AlertResponse message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "PascalCase")]
pub struct AlertResponse {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub message: Option<u32>,
    #[vorle(rename = "revision", skip_serializing_if = "Option::is_none")]
    pub revision: Option<PolicyDetails>,
    pub labels: TokenStatus2,
    pub etag: FirmwareFilter,
    /// The timeout ms.
    pub timeout_ms: StreamInfo,
    pub email: i32,
    pub enabled: bool,
    pub offset: u16,
}

/// A FirmwareSummary2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub struct FirmwareSummary2 {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub state: Option<u32>,
    /// The count.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub count: Option<std::collections::BTreeMap<String, bool>>,
}

/// A TokenResponse message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "PascalCase")]
pub struct TokenResponse {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub kind: Option<String>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub priority: Option<std::collections::BTreeMap<String, SessionSummary>>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub created_at: Option<Vec<i64>>,
    /// The cursor.
    pub cursor: Vec<f64>,
    /// The updated at.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub updated_at: Option<Vec<CacheDetails>>,
}

/// A WebhookParams2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub struct WebhookParams2 {
    pub email: TopicFilter,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub cursor: Option<u32>,
    pub revision: SessionInfo,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub state_3: Option<RoleChange>,
}

/// A DocumentFilter message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub struct DocumentFilter {
    /// The id.
    #[vorle(skip)]
    pub id: Option<u64>,
    pub tags: u32,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub timeout_ms: Option<u16>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub labels: Option<u16>,
    pub progress: Vec<f64>,
    pub zone: u64,
    /// The priority.
    pub priority: WebhookParams2,
    pub locale: ClusterFilter,
}

#[derive(Serialize, Deserialize)]
pub struct ReportInfo(pub u64);

/// A BillingRequest message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "PascalCase")]
pub struct BillingRequest {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub weight: Option<i32>,
    pub timeout_ms: std::collections::BTreeMap<String, String>,
    pub id: Vec<u16>,
    pub url: EventStatus,
    pub size_bytes: Vec<i32>,
    pub weight_5: f64,
}

/// A TopicRequest message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub struct TopicRequest {
    pub enabled: String,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub zone: Option<i64>,
    pub size_bytes: u32,
    /// The tags.
    pub tags: u64,
    #[vorle(flatten)]
    pub offset: QueryStatus3,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum EventResponse {
    Inactive,
    Deleted,
    Cancelled,
    Active,
    Degraded,
    Archived,
    Succeeded,
}

/// A ReportSummary message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct ReportSummary {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub zone: Option<Vec<bool>>,
    pub parent_id: Vec<i64>,
    #[vorle(rename = "updatedat")]
    pub updated_at: IndexChange,
    /// The checksum.
    pub checksum: BillingSpec,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub tags: Option<bool>,
    pub enabled: EventInfo,
    pub created_at_6: i64,
    pub code: u64,
}

/// A ArtifactFilter message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub struct ArtifactFilter {
    /// The tags.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub tags: Option<String>,
    /// The score.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub score: Option<String>,
    #[vorle(rename = "kind")]
    pub kind: QueueFilter,
    #[vorle(rename = "email")]
    pub email: String,
    #[vorle(rename = "updatedat", skip_serializing_if = "Option::is_none", default)]
    pub updated_at: Option<WebhookParams>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum AlertConfig {
    Healthy,
    Created,
    Failed,
    Inactive,
    Cancelled,
    #[vorle(rename = "QUEUED")]
    Queued,
    Degraded,
    #[vorle(rename = "RUNNING")]
    Running,
}

/// A AlertSummary message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct AlertSummary {
    /// The limit.
    #[vorle(flatten)]
    pub limit: DeploySpec,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub description: Option<u64>,
    pub owner_id: ArtifactStatus,
    /// The id.
    pub id: TokenResponse,
    pub checksum: FirmwareSummary2,
    #[vorle(rename = "sizebytes5")]
    pub size_bytes_5: f64,
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "type", rename_all = "camelCase")]
pub enum EventOptions {
    Inactive(QueueFilter),
    Degraded {
        #[vorle(skip)]
        display_name: Option<u64>,
    },
}

/// A EventParams message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "PascalCase")]
pub struct EventParams {
    /// The enabled.
    #[vorle(rename = "enabled")]
    pub enabled: PolicySummary,
    /// The kind.
    pub kind: EventEntry,
    pub email: u32,
    #[vorle(rename = "labels", skip_serializing_if = "Option::is_none")]
    pub labels: Option<u16>,
}

/// A AccountChange message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct AccountChange {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub progress: Option<SessionSummary>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub url: Option<Vec<u64>>,
    pub description: u16,
    pub count: String,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub message_4: Option<Vec<u32>>,
    pub zone: Vec<u32>,
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "op", rename_all = "kebab-case")]
pub enum WorkspaceRequest {
    Cancelled(StreamChange),
    Queued {
        /// The revision.
        revision: RoleInfo2,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        display_name: Option<String>,
    },
    Pending(TokenStatus2),
    Healthy(IndexSpec),
}

/// A EventSummary message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "PascalCase")]
pub struct EventSummary {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub weight: Option<f64>,
    /// The parent id.
    #[vorle(rename = "parentid")]
    pub parent_id: u32,
    pub etag: std::collections::BTreeMap<String, i32>,
    pub path: ArtifactOptions,
    #[vorle(rename = "limit")]
    pub limit: NodeFilter,
    /// The owner id.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub owner_id: Option<TopicInfo2>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum QueryDetails {
    Succeeded {
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        count: Option<String>,
    },
    Inactive(StreamResponse),
    Queued {
        /// The expires at.
        expires_at: FirmwareSummary,
        /// The code.
        code: u32,
        email: u32,
        #[vorle(rename = "updatedat", skip_serializing_if = "Option::is_none")]
        updated_at: Option<StreamInfo>,
    },
    Archived {
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        id: Option<PolicyOptions>,
        /// The etag.
        etag: i32,
    },
    Failed(QueueDetails),
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "t", content = "c", rename_all = "lowercase")]
pub enum TokenDetails {
    Created {
        /// The zone.
        #[vorle(skip_serializing_if = "Option::is_none")]
        zone: Option<StreamResponse>,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        version: Option<Vec<u32>>,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        tags: Option<u16>,
        limit: bool,
    },
    Degraded(PolicyEntry),
    Unknown(QuerySpec),
    Running {
        #[vorle(skip_serializing_if = "Option::is_none")]
        parent_id: Option<i32>,
    },
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "lowercase")]
pub enum FirmwareRequest {
    #[vorle(rename = "HEALTHY")]
    Healthy,
    Paused,
    Created,
    Archived,
    Queued,
}

/// A QueueRequest message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct QueueRequest {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub state: Option<u64>,
    pub score: bool,
    pub progress: u64,
    pub size_bytes: IndexChange,
    pub priority: EventEntry,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub version: Option<std::collections::BTreeMap<String, QueueSummary>>,
    pub name: f64,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub enum EventInfo2 {
    Updated,
    Degraded {
        code: Vec<f64>,
        /// The priority.
        priority: std::collections::BTreeMap<String, ArtifactOptions>,
        #[vorle(skip_serializing_if = "Option::is_none")]
        description: Option<EventResponse>,
        /// The retries.
        retries: Vec<u32>,
    },
    Failed {
        /// The email.
        #[vorle(skip)]
        email: Option<u64>,
    },
    Archived(RoleSummary),
    Queued,
}

/// A DeployOptions message.
#[derive(Serialize, Deserialize)]
pub struct DeployOptions {
    pub kind: i32,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub locale: Option<ArtifactStatus>,
    #[vorle(flatten)]
    pub score: ProjectResponse2,
    pub tags_3: f64,
}

/// A ClusterOptions message.
#[derive(Serialize, Deserialize)]
pub struct ClusterOptions {
    pub weight: u32,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub name: Option<u16>,
    pub enabled: u32,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub reason: Option<Vec<f64>>,
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "op", rename_all = "snake_case")]
pub enum PolicyEntry2 {
    Archived {
        /// The offset.
        offset: ArtifactStatus,
    },
    Pending(MetricParams),
}

/// A TokenInfo2 message.
#[derive(Serialize, Deserialize)]
pub struct TokenInfo2 {
    /// The expires at.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub expires_at: Option<TopicRequest>,
    /// The priority.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub priority: Option<i32>,
    /// The name.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub name: Option<DeviceInfo>,
    #[vorle(rename = "enabled")]
    pub enabled: EventResponse,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub created_at: Option<std::collections::BTreeMap<String, AlertConfig>>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub updated_at: Option<u64>,
}

/// A EventChange message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct EventChange {
    /// The cursor.
    pub cursor: ArtifactInfo2,
    pub enabled: f64,
    /// The email.
    pub email: String,
    /// The version.
    pub version: ClusterOptions,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum StreamResponse2 {
    Updated {
        /// The code.
        #[vorle(skip_serializing_if = "Option::is_none")]
        code: Option<u16>,
        zone: Vec<u64>,
        /// The message.
        message: f64,
    },
    Pending,
    Paused {
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        enabled: Option<CacheDetails>,
        #[vorle(skip_serializing_if = "Option::is_none")]
        display_name: Option<bool>,
        etag_2: u64,
        owner_id: TokenStatus2,
    },
    Active(BuildFilter),
    Deleted {
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        parent_id: Option<PolicyOptions2>,
        /// The message.
        message: u64,
        version: InvoiceDetails,
    },
}

/// A StreamSpec message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub struct StreamSpec {
    /// The timeout ms.
    #[vorle(rename = "timeoutms", skip_serializing_if = "Option::is_none", default)]
    pub timeout_ms: Option<std::collections::BTreeMap<String, i64>>,
    #[vorle(skip)]
    pub count: Option<u64>,
    /// The path.
    #[vorle(flatten)]
    pub path: PolicySummary,
    pub state: std::collections::BTreeMap<String, i32>,
    /// The updated at.
    pub updated_at: u16,
    #[vorle(rename = "cursor")]
    pub cursor: u16,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum FirmwareResponse2 {
    Healthy,
    Archived,
    Queued,
    Created,
}

/// A DeployInfo message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub struct DeployInfo {
    /// The version.
    pub version: String,
    #[vorle(flatten)]
    pub checksum: VolumeDetails,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub cursor: Option<TokenResponse>,
    pub kind: i64,
    /// The id.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub id: Option<MetricRequest>,
    /// The parent id.
    #[vorle(rename = "parentid")]
    pub parent_id: Vec<u64>,
    /// The message.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub message: Option<u64>,
    pub priority: std::collections::BTreeMap<String, f64>,
    /// The id 8.
    #[vorle(skip_serializing_if = "Option::is_none", default, alias = "id_8_old")]
    pub id_8: Option<Vec<u64>>,
}

/// A AccountDetails message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub struct AccountDetails {
    /// The weight.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub weight: Option<EventStatus>,
    pub count: u32,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub code: Option<String>,
    pub weight_3: Vec<u16>,
    pub version: u64,
    pub size_bytes: DocumentFilter,
    pub etag: String,
    #[vorle(skip_serializing_if = "Option::is_none", default, alias = "path_7_old")]
    pub path_7: Option<u64>,
}

/// A ArtifactInfo3 message.
#[derive(Serialize, Deserialize)]
pub struct ArtifactInfo3 {
    #[vorle(rename = "createdat", skip_serializing_if = "Option::is_none")]
    pub created_at: Option<u16>,
    /// The path.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub path: Option<f64>,
    /// The version.
    pub version: String,
    pub name: QueueInfo,
    #[vorle(rename = "url")]
    pub url: bool,
}

/// A NodeSpec message.
#[derive(Serialize, Deserialize)]
pub struct NodeSpec {
    /// The progress.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub progress: Option<CacheDetails>,
    pub url: bool,
    #[vorle(rename = "kind")]
    pub kind: NodeFilter,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub locale_3: Option<i64>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub reason_4: Option<i32>,
    #[vorle(alias = "score_old")]
    pub score: i64,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub limit: Option<PolicyOptions>,
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "op", rename_all = "kebab-case")]
pub enum DeployChange {
    Deleted {
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        revision: Option<PolicyDetails>,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        name: Option<ClusterOptions>,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        enabled: Option<u32>,
        code: u16,
    },
    Inactive {
        /// The expires at.
        expires_at: BillingStatus,
    },
    Healthy(NodeFilter),
}

/// A DocumentParams message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct DocumentParams {
    pub expires_at: std::collections::BTreeMap<String, f64>,
    pub retries: u32,
    #[vorle(rename = "checksum")]
    pub checksum: u64,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub enabled: Option<bool>,
}

/// A BillingSpec2 message.
#[derive(Serialize, Deserialize)]
pub struct BillingSpec2 {
    /// The etag.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub etag: Option<bool>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub id: Option<std::collections::BTreeMap<String, u32>>,
    /// The revision.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub revision: Option<f64>,
    #[vorle(rename = "ownerid")]
    pub owner_id: u64,
}

/// A ClusterResponse message.
#[derive(Serialize, Deserialize)]
#[vorle(deny_unknown_fields)]
pub struct ClusterResponse {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub offset: Option<WorkspaceResult>,
    pub state: f64,
    /// The count.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub count: Option<i32>,
    /// The etag.
    #[vorle(rename = "etag")]
    pub etag: u32,
}

#[derive(Serialize, Deserialize)]
pub struct QueryConfig(pub String);

/// A PolicyResult message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct PolicyResult {
    #[vorle(rename = "url", skip_serializing_if = "Option::is_none", default)]
    pub url: Option<StreamInfo>,
    pub description: u16,
    pub cursor: FirmwareResponse2,
    /// The email.
    #[vorle(rename = "email")]
    pub email: u16,
    pub id: f64,
    pub reason: i64,
    /// The owner id.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub owner_id: Option<u32>,
}

/// A ArtifactEntry message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct ArtifactEntry {
    pub code: FirmwareResponse2,
    /// The url.
    #[vorle(rename = "url", skip_serializing_if = "Option::is_none")]
    pub url: Option<f64>,
}

/// A BuildInfo message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "PascalCase")]
pub struct BuildInfo {
    /// The enabled.
    pub enabled: EventInfo,
    pub owner_id: Vec<u16>,
    pub etag: u64,
    pub expires_at: String,
    #[vorle(rename = "code")]
    pub code: DeviceInfo,
    #[vorle(rename = "name5", skip_serializing_if = "Option::is_none")]
    pub name_5: Option<String>,
    /// The count.
    #[vorle(skip)]
    pub count: Option<u64>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "lowercase")]
pub enum ReportResponse {
    Updated,
    Degraded,
    Created,
    Running,
    Unknown,
    Queued,
    Paused,
}

/// A AlertSpec message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub struct AlertSpec {
    /// The version.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub version: Option<ReportSummary>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub locale: Option<QuerySpec>,
    pub updated_at: u32,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub enum ClusterFilter2 {
    Archived {
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        kind: Option<i64>,
        /// The created at.
        #[vorle(skip_serializing_if = "Option::is_none")]
        created_at: Option<Vec<i32>>,
        retries: AccountRequest,
        updated_at: DocumentParams,
    },
    Paused,
}

/// A AccountOptions message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "PascalCase")]
pub struct AccountOptions {
    pub reason: i64,
    #[vorle(rename = "expiresat", skip_serializing_if = "Option::is_none", default, alias = "expires_at_old")]
    pub expires_at: Option<TokenInfo>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub state: Option<bool>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub priority: Option<u32>,
}

/// A QueueSummary2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct QueueSummary2 {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub email: Option<i32>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub etag: Option<u32>,
}

/// A NetworkInfo message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct NetworkInfo {
    /// The description.
    pub description: String,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub cursor: Option<u64>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub owner_id: Option<u32>,
    #[vorle(skip_serializing_if = "Option::is_none", alias = "retries_old")]
    pub retries: Option<FirmwareFilter>,
    #[vorle(rename = "version", skip_serializing_if = "Option::is_none")]
    pub version: Option<String>,
    /// The score.
    #[vorle(skip)]
    pub score: Option<u64>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub enabled: Option<f64>,
    pub email: Vec<WebhookOptions>,
    pub etag: u32,
}

/// A WebhookEntry message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct WebhookEntry {
    pub path: u32,
    /// The url.
    #[vorle(skip)]
    pub url: Option<u64>,
}

/// A DeviceFilter message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub struct DeviceFilter {
    /// The enabled.
    pub enabled: bool,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub progress: Option<u64>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub etag_2: Option<i32>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub locale: Option<TokenResponse>,
    #[vorle(flatten)]
    pub priority: ReportSummary,
    #[vorle(rename = "kind", skip_serializing_if = "Option::is_none", default)]
    pub kind: Option<u32>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub labels: Option<f64>,
    /// The size bytes 7.
    pub size_bytes_7: bool,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub enum DeploySpec2 {
    Active,
    Created,
    Queued,
    Archived,
    Pending,
    Inactive,
    #[vorle(rename = "DELETED")]
    Deleted,
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "event", rename_all = "snake_case")]
pub enum InvoiceChange {
    Running(SessionStatus),
    Inactive {
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        name: Option<NetworkInfo>,
    },
    Failed,
}

/// A DeviceEntry message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub struct DeviceEntry {
    /// The limit.
    pub limit: f64,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub offset: Option<String>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub enum ReportInfo2 {
    Succeeded(IndexSpec),
    Archived(VolumeSpec),
    Pending {
        email: MetricResult,
        state: bool,
        expires_at: u32,
    },
    Active(IndexFilter),
    Paused(BuildInfo),
    Inactive {
        /// The limit.
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        limit: Option<u32>,
        version: String,
        #[vorle(skip_serializing_if = "Option::is_none")]
        updated_at: Option<f64>,
        #[vorle(skip_serializing_if = "Option::is_none")]
        code: Option<u16>,
    },
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "lowercase")]
pub enum WebhookSummary {
    #[vorle(rename = "DEGRADED")]
    Degraded,
    Updated,
    Failed,
    Cancelled,
    Created,
    Pending,
    Running,
    Active,
}

/// A FirmwareRequest2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "PascalCase")]
pub struct FirmwareRequest2 {
    /// The email.
    #[vorle(flatten)]
    pub email: TokenStatus2,
    pub retries: u32,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub state: Option<u32>,
    /// The owner id.
    #[vorle(rename = "ownerid", skip_serializing_if = "Option::is_none")]
    pub owner_id: Option<EventSpec>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub code: Option<u64>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum AccountResponse {
    Failed {
        state: ArtifactStatus,
        #[vorle(rename = "zone", skip_serializing_if = "Option::is_none", default)]
        zone: Option<String>,
        #[vorle(skip)]
        checksum: Option<u64>,
        /// The reason.
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        reason: Option<EventEntry>,
    },
    Degraded {
        kind: Vec<u16>,
    },
    Active(EventParams),
    Cancelled {
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        path: Option<f64>,
        created_at: QueueDetails,
        checksum: ClusterFilter,
    },
}

/// A CacheStatus message.
#[derive(Serialize, Deserialize)]
pub struct CacheStatus {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub region: Option<u64>,
    pub expires_at: WorkspaceResult,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub owner_id: Option<i32>,
    pub size_bytes: std::collections::BTreeMap<String, u64>,
}

/// A AlertChange message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "PascalCase")]
pub struct AlertChange {
    /// The email.
    #[vorle(rename = "email", skip_serializing_if = "Option::is_none")]
    pub email: Option<EventStatus>,
    pub cursor: Vec<NodeSpec>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub score: Option<i64>,
    /// The id.
    #[vorle(skip_serializing_if = "Option::is_none", alias = "id_old")]
    pub id: Option<std::collections::BTreeMap<String, BuildFilter>>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub path: Option<FirmwareResponse2>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub timeout_ms: Option<ClusterFilter>,
    pub limit: u16,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub version: Option<CacheStatus>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub expires_at: Option<i32>,
}

/// A WorkspaceConfig message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "PascalCase")]
pub struct WorkspaceConfig {
    /// The created at.
    pub created_at: u64,
    #[vorle(rename = "ownerid")]
    pub owner_id: f64,
}

#[derive(Serialize, Deserialize)]
pub struct AccountConfig2(pub Vec<String>);

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum MetricInfo2 {
    Queued {
        #[vorle(rename = "priority")]
        priority: ClusterFilter,
        etag: std::collections::BTreeMap<String, EventStatus>,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        owner_id: Option<AlertConfig>,
    },
    Pending {
        #[vorle(rename = "code", skip_serializing_if = "Option::is_none")]
        code: Option<AccountRequest>,
        #[vorle(skip)]
        parent_id: Option<u64>,
    },
    Paused {
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        version: Option<DeployEntry>,
        /// The progress.
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        progress: Option<Vec<u32>>,
        /// The tags.
        tags: u64,
        #[vorle(skip_serializing_if = "Option::is_none")]
        url: Option<Vec<String>>,
    },
    Active(FirmwareSummary),
    Inactive {
        zone: DeploySpec,
    },
    Succeeded,
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "type", rename_all = "camelCase")]
pub enum NodeFilter2 {
    Succeeded {
        /// The limit.
        #[vorle(skip_serializing_if = "Option::is_none")]
        limit: Option<DeviceFilter>,
        /// The state.
        state: TopicFilter,
    },
    Cancelled(WorkspaceConfig),
}

/// A WebhookResult message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub struct WebhookResult {
    /// The retries.
    pub retries: ProjectParams,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub code: Option<AlertSummary>,
    /// The owner id 2.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub owner_id_2: Option<u64>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub version: Option<i64>,
    #[vorle(rename = "path")]
    pub path: AlertResponse,
    #[vorle(alias = "expires_at_old")]
    pub expires_at: u32,
    /// The message 6.
    pub message_6: u16,
    #[vorle(rename = "id", skip_serializing_if = "Option::is_none", default, alias = "id_old")]
    pub id: Option<StreamResponse>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub enum AlertResult {
    Active(BillingSpec),
    Running,
}

/// A CacheSummary message.
#[derive(Serialize, Deserialize)]
pub struct CacheSummary {
    #[vorle(flatten)]
    pub state: MetricResult,
    /// The email.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub email: Option<u32>,
    pub id: Vec<ArtifactInfo3>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub limit: Option<std::collections::BTreeMap<String, StreamInfo>>,
}

/// A BuildResult2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct BuildResult2 {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub size_bytes: Option<RoleStatus>,
    /// The weight.
    #[vorle(rename = "weight", skip_serializing_if = "Option::is_none", default)]
    pub weight: Option<i64>,
    pub priority_2: NetworkInfo,
    #[vorle(rename = "description")]
    pub description: u64,
}

/// A StreamInfo2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "PascalCase")]
pub struct StreamInfo2 {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub locale: Option<ArtifactStatus>,
    /// The labels.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub labels: Option<EventResponse>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub retries_2: Option<u64>,
    /// The tags.
    pub tags: TopicInfo2,
    pub code: Vec<u16>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub parent_id: Option<f64>,
    pub limit: i64,
}

/// A ArtifactConfig message.
#[derive(Serialize, Deserialize)]
pub struct ArtifactConfig {
    /// The state.
    pub state: WebhookParams,
    /// The parent id.
    pub parent_id: u32,
    #[vorle(rename = "revision", skip_serializing_if = "Option::is_none", default)]
    pub revision: Option<bool>,
    pub limit: BillingStatus,
    pub owner_id: u64,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub score: Option<i64>,
    pub weight_6: u16,
}

/// A WorkspaceEntry message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub struct WorkspaceEntry {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub path: Option<u64>,
    pub timeout_ms: StreamInfo,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub parent_id: Option<u32>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub name: Option<u16>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub enum EventFilter {
    Cancelled,
    Deleted {
        #[vorle(skip_serializing_if = "Option::is_none")]
        tags: Option<i64>,
        #[vorle(skip_serializing_if = "Option::is_none")]
        region: Option<std::collections::BTreeMap<String, ReportResponse>>,
    },
    Active(AlertSpec),
    Failed {
        #[vorle(skip_serializing_if = "Option::is_none")]
        weight: Option<std::collections::BTreeMap<String, StreamChange>>,
        #[vorle(skip_serializing_if = "Option::is_none")]
        state: Option<u64>,
    },
    Inactive(InvoiceDetails),
}

/// A ReportRequest message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct ReportRequest {
    pub priority: Vec<bool>,
    /// The state.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub state: Option<NetworkDetails>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub code: Option<u32>,
    /// The owner id.
    pub owner_id: EventResponse,
    pub description: Vec<u16>,
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "t", content = "c", rename_all = "kebab-case")]
pub enum BillingConfig {
    Active(DeployRequest),
    Running(AccountOptions),
    Pending,
    Archived {
        #[vorle(skip_serializing_if = "Option::is_none")]
        code: Option<u64>,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        labels_1: Option<i32>,
    },
    Queued {
        #[vorle(rename = "count", skip_serializing_if = "Option::is_none", default, alias = "count_old")]
        count: Option<FirmwareResponse>,
    },
}

/// A QueueRequest2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub struct QueueRequest2 {
    /// The message.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub message: Option<std::collections::BTreeMap<String, f64>>,
    /// The limit.
    pub limit: std::collections::BTreeMap<String, u16>,
    #[vorle(rename = "tags")]
    pub tags: AlertChange,
    #[vorle(flatten)]
    pub revision_3: FirmwareResponse,
    /// The priority.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub priority: Option<DeployInfo>,
    pub weight: ReportSummary,
    pub path: Vec<f64>,
}

/// A AlertOptions message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "PascalCase")]
pub struct AlertOptions {
    #[vorle(rename = "id")]
    pub id: IndexChange,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub timeout_ms: Option<u32>,
    /// The owner id.
    pub owner_id: i64,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub created_at: Option<QueueSummary>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub code: Option<i64>,
    pub labels: std::collections::BTreeMap<String, i64>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub display_name: Option<i32>,
}

/// A NetworkOptions message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub struct NetworkOptions {
    /// The size bytes.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub size_bytes: Option<ArtifactInfo2>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub code: Option<Vec<u16>>,
    #[vorle(rename = "offset")]
    pub offset: TopicRequest,
    /// The timeout ms.
    pub timeout_ms: bool,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub zone_4: Option<u16>,
    pub labels: QueryStatus3,
}

/// A AccountConfig3 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "PascalCase")]
pub struct AccountConfig3 {
    /// The priority.
    pub priority: Vec<String>,
    /// The parent id.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub parent_id: Option<bool>,
    #[vorle(rename = "region", skip_serializing_if = "Option::is_none")]
    pub region: Option<f64>,
}

#[derive(Serialize, Deserialize)]
#[vorle(untagged, rename_all = "SCREAMING_SNAKE_CASE")]
pub enum MetricParams2 {
    Succeeded {
        #[vorle(rename = "expiresat", skip_serializing_if = "Option::is_none", default)]
        expires_at: Option<Vec<bool>>,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        timeout_ms: Option<u16>,
        /// The labels.
        labels: i32,
        name: u64,
    },
    Running {
        /// The updated at.
        #[vorle(rename = "updatedat")]
        updated_at: f64,
    },
    Pending {
        /// The name.
        name: u64,
        /// The priority.
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        priority: Option<TokenStatus2>,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        revision_2: Option<f64>,
    },
    Unknown {
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        updated_at: Option<IndexFilter>,
        name: i64,
    },
    Created {
        /// The name.
        name: u64,
        /// The owner id.
        owner_id: i32,
        url: f64,
    },
}

/// A BuildStatus message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct BuildStatus {
    /// The reason.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub reason: Option<StreamInfo>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub name: Option<u16>,
    pub weight: EventSpec2,
    /// The progress.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub progress: Option<Vec<ProjectParams>>,
    pub updated_at: EventSpec,
}

/// A ArtifactOptions2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub struct ArtifactOptions2 {
    #[vorle(rename = "path")]
    pub path: bool,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub cursor: Option<String>,
    /// The weight.
    #[vorle(rename = "weight")]
    pub weight: u64,
    /// The zone.
    pub zone: u32,
    pub region_4: WorkspaceConfig,
}

/// A PolicyEntry3 message.
#[derive(Serialize, Deserialize)]
pub struct PolicyEntry3 {
    /// The score.
    #[vorle(rename = "score")]
    pub score: AccountOptions,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub message: Option<CacheSummary>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub id: Option<u64>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub enum DocumentResult {
    Paused(MetricResult),
    Inactive {
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        priority: Option<u64>,
        #[vorle(rename = "message")]
        message: ArtifactOptions2,
        cursor_2: std::collections::BTreeMap<String, f64>,
    },
    Deleted {
        /// The url.
        url: bool,
        #[vorle(skip_serializing_if = "Option::is_none")]
        retries: Option<ArtifactStatus>,
    },
    Created {
        #[vorle(rename = "name")]
        name: u64,
    },
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum IndexStatus {
    Queued,
    Pending,
    Updated,
    Unknown,
    Failed,
    Active,
    Inactive,
}

/// A CacheFilter message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct CacheFilter {
    #[vorle(skip_serializing_if = "Option::is_none", alias = "weight_old")]
    pub weight: Option<u16>,
    /// The size bytes.
    pub size_bytes: DeviceInfo,
    #[vorle(flatten)]
    pub state: QueryResponse,
    /// The count.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub count: Option<EventChange>,
    pub zone: Vec<bool>,
    /// The owner id.
    pub owner_id: i64,
}

/// A TopicInfo3 message.
#[derive(Serialize, Deserialize)]
pub struct TopicInfo3 {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub weight: Option<u16>,
    #[vorle(alias = "state_1_old")]
    pub state_1: f64,
    #[vorle(flatten)]
    pub zone: TokenInfo,
    #[vorle(flatten)]
    pub kind: BillingStatus,
    pub priority: String,
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "op", rename_all = "camelCase")]
pub enum ReportFilter {
    Queued,
    Cancelled(RoleResult),
    Healthy,
    Updated {
        /// The expires at.
        expires_at: i64,
        count: Vec<bool>,
    },
    Unknown(WebhookParams),
}

#[derive(Serialize, Deserialize)]
#[vorle(untagged, rename_all = "camelCase")]
pub enum ClusterEntry {
    Failed {
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        name: Option<BillingSpec2>,
        /// The reason.
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        reason: Option<u32>,
        /// The weight.
        weight: bool,
        #[vorle(rename = "checksum")]
        checksum: DocumentFilter,
    },
    Active {
        timeout_ms: DeployOptions,
        /// The expires at.
        #[vorle(skip_serializing_if = "Option::is_none")]
        expires_at: Option<CacheFilter>,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        progress: Option<NetworkDetails>,
    },
}

/// A MetricEntry message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "PascalCase")]
pub struct MetricEntry {
    /// The offset.
    pub offset: i64,
    pub email: i64,
    #[vorle(rename = "score")]
    pub score: WorkspaceResult,
}

#[derive(Serialize, Deserialize)]
#[vorle(untagged, rename_all = "lowercase")]
pub enum WorkspaceChange {
    Failed {
        locale: String,
        #[vorle(skip_serializing_if = "Option::is_none")]
        name: Option<f64>,
    },
    Paused {
        cursor: i32,
        reason: Vec<i32>,
        checksum: u16,
        #[vorle(skip_serializing_if = "Option::is_none")]
        owner_id: Option<i32>,
    },
    Updated {
        progress: f64,
        /// The tags.
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        tags: Option<f64>,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        cursor: Option<Vec<NodeEntry>>,
    },
}

#[derive(Serialize, Deserialize)]
pub struct FirmwareEntry(pub String);

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct NodeResult<T> {
    pub items: Vec<T>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub next_cursor: Option<String>,
    pub total_count: u64,
}

#[derive(Serialize, Deserialize)]
#[vorle(transparent)]
pub struct AccountResult(pub String);

/// A DeviceSpec message.
#[derive(Serialize, Deserialize)]
pub struct DeviceSpec {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub progress: Option<String>,
    /// The owner id.
    #[vorle(rename = "ownerid", skip_serializing_if = "Option::is_none", default)]
    pub owner_id: Option<MetricResult>,
    /// The url.
    pub url: EventSpec2,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub enabled: Option<u16>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct AccountEntry<T> {
    pub items: Vec<T>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub next_cursor: Option<String>,
    pub total_count: u64,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum RoleInfo3 {
    Degraded {
        /// The priority.
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        priority: Option<i32>,
        score: BuildInfo,
        /// The etag.
        etag: std::collections::BTreeMap<String, NetworkInfo>,
        display_name: StreamInfo,
    },
    Paused,
    Inactive {
        #[vorle(rename = "ownerid")]
        owner_id: u32,
    },
    Queued(DeployOptions),
    Cancelled(AlertSummary),
    Running {
        offset: bool,
    },
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum QueueRequest3 {
    Archived,
    Cancelled,
    Active,
    Deleted,
    Degraded,
    Pending,
    Failed,
}

/// A DeviceChange message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct DeviceChange {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub retries: Option<Vec<TopicInfo2>>,
    pub display_name: u64,
    pub revision: u16,
    #[vorle(rename = "count", skip_serializing_if = "Option::is_none")]
    pub count: Option<String>,
    /// The code 4.
    pub code_4: u16,
    /// The weight.
    pub weight: FirmwareFilter,
    /// The description.
    #[vorle(rename = "description", skip_serializing_if = "Option::is_none", default)]
    pub description: Option<f64>,
    /// The path 7.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub path_7: Option<EventSummary>,
}

/// A WebhookStatus message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "PascalCase")]
pub struct WebhookStatus {
    /// The priority.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub priority: Option<u32>,
    pub description: bool,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub display_name: Option<bool>,
    pub code: std::collections::BTreeMap<String, IndexSpec>,
    /// The progress.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub progress: Option<Vec<i32>>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub score: Option<SessionStatus>,
}

#[derive(Serialize, Deserialize)]
pub struct SessionDetails(pub u64);

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "lowercase")]
pub enum ReportChange {
    Inactive,
    Failed(DeviceChange),
    Deleted {
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        url: Option<i32>,
    },
    Pending {
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        tags: Option<InvoiceDetails>,
        /// The state.
        state: i64,
        #[vorle(skip_serializing_if = "Option::is_none")]
        reason: Option<std::collections::BTreeMap<String, String>>,
    },
    Unknown {
        etag: f64,
    },
    Cancelled {
        version: AccountChange,
        /// The timeout ms.
        #[vorle(rename = "timeoutms", skip_serializing_if = "Option::is_none")]
        timeout_ms: Option<i32>,
    },
}

/// A ArtifactInfo4 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "PascalCase")]
pub struct ArtifactInfo4 {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub tags: Option<f64>,
    #[vorle(rename = "weight")]
    pub weight: Vec<i32>,
    pub score: CacheDetails,
    /// The offset.
    pub offset: Vec<u16>,
    /// The timeout ms.
    #[vorle(rename = "timeoutms", skip_serializing_if = "Option::is_none")]
    pub timeout_ms: Option<BuildResult2>,
    /// The updated at.
    pub updated_at: QueueFilter,
    #[vorle(flatten)]
    pub limit: NetworkOptions,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub state: Option<String>,
}

/// A NodeResponse message.
#[derive(Serialize, Deserialize)]
pub struct NodeResponse {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub offset: Option<ReportResponse>,
    pub version: IndexSpec,
    /// The zone.
    pub zone: Vec<StreamInfo>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub timeout_ms: Option<i32>,
}

/// A DeviceRequest message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct DeviceRequest {
    /// The version.
    #[vorle(flatten)]
    pub version: DeviceChange,
    pub kind: Vec<DeviceInfo>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub count: Option<Vec<u32>>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub revision: Option<u32>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub state: Option<i32>,
    /// The region.
    pub region: Vec<i64>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub code_6: Option<u32>,
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "op", rename_all = "SCREAMING_SNAKE_CASE")]
pub enum DocumentChange {
    Active(TopicInfo),
    Succeeded(QueueInfo),
    Failed,
    Unknown(QueueInfo),
    Inactive {
        size_bytes: ArtifactInfo,
        #[vorle(skip_serializing_if = "Option::is_none")]
        region: Option<u32>,
        locale: Vec<ProjectParams>,
    },
}

#[derive(Serialize, Deserialize)]
pub struct AccountResponse2(pub String);

/// A FirmwareResponse3 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub struct FirmwareResponse3 {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub message: Option<u16>,
    pub region: BillingStatus,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub limit: Option<Vec<QueueRequest3>>,
    pub name: RoleStatus,
    pub owner_id_4: f64,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub progress: Option<String>,
    #[vorle(rename = "expiresat", skip_serializing_if = "Option::is_none", default)]
    pub expires_at: Option<Vec<ClusterOptions>>,
}

#[derive(Serialize, Deserialize)]
pub struct WorkspaceConfig2(pub String);

#[derive(Serialize, Deserialize)]
#[vorle(tag = "type", rename_all = "snake_case")]
pub enum CacheRequest {
    Succeeded {
        priority: PolicyDetails,
        kind: i32,
    },
    Running,
    Cancelled,
    Unknown {
        version: std::collections::BTreeMap<String, f64>,
        created_at: i64,
    },
    Degraded {
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        labels: Option<ClusterResponse>,
        revision: ClusterFilter,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        region: Option<u32>,
    },
    Created,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct StreamResponse3<T> {
    pub items: Vec<T>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub next_cursor: Option<String>,
    pub total_count: u64,
}

/// A DeviceResult message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub struct DeviceResult {
    #[vorle(default, skip_serializing_if = "Vec::is_empty")]
    pub offset: Vec<u16>,
    pub version: f64,
    pub expires_at: String,
    pub tags_3: i32,
    pub retries: i64,
    pub state: Vec<i64>,
    /// The score.
    #[vorle(skip)]
    pub score: Option<u64>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub enabled: Option<f64>,
    pub count: QueueDetails,
}

/// A ProjectSummary2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub struct ProjectSummary2 {
    /// The url.
    pub url: BuildInfo,
    pub offset: Vec<i32>,
    #[vorle(flatten)]
    pub size_bytes: ReportSummary,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub description: Option<i64>,
    /// The code.
    #[vorle(skip)]
    pub code: Option<u64>,
}

/// A TokenParams message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct TokenParams {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub reason: Option<RoleSummary2>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub checksum: Option<i32>,
    /// The count.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub count: Option<bool>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub zone: Option<f64>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub display_name: Option<bool>,
    pub limit: Vec<u32>,
    pub revision: u32,
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "event", rename_all = "camelCase")]
pub enum BuildDetails {
    Healthy(NetworkDetails),
    Running {
        /// The priority.
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        priority: Option<String>,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        locale: Option<i32>,
        #[vorle(rename = "zone")]
        zone: ArtifactInfo2,
    },
    Queued {
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        reason: Option<Vec<u64>>,
        #[vorle(alias = "zone_old")]
        zone: FirmwareRequest,
        #[vorle(skip_serializing_if = "Option::is_none")]
        state: Option<CacheDetails>,
        message: bool,
    },
    Pending(FirmwareResponse),
}

#[derive(Serialize, Deserialize)]
#[vorle(untagged, rename_all = "camelCase")]
pub enum VolumeResponse2 {
    Active {
        created_at: f64,
        limit: u32,
        #[vorle(alias = "priority_old")]
        priority: u16,
        zone: f64,
    },
    Deleted {
        #[vorle(skip_serializing_if = "Option::is_none")]
        progress: Option<SessionInfo>,
        #[vorle(skip_serializing_if = "Option::is_none")]
        owner_id: Option<u64>,
        /// The weight.
        weight: DeployRequest,
    },
    Queued {
        /// The display name.
        display_name: i64,
    },
}

/// A DeviceRequest2 message.
#[derive(Serialize, Deserialize)]
pub struct DeviceRequest2 {
    /// The description.
    pub description: CacheSummary,
    /// The zone.
    #[vorle(flatten)]
    pub zone: IndexFilter,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub kind: Option<i32>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub weight: Option<u16>,
    #[vorle(flatten)]
    pub score: SessionStatus,
}

/// A CacheDetails2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub struct CacheDetails2 {
    /// The region.
    #[vorle(rename = "region", skip_serializing_if = "Option::is_none", default)]
    pub region: Option<u32>,
    pub enabled: SessionStatus,
    /// The offset.
    pub offset: NetworkOptions,
    pub retries: f64,
    /// The path.
    pub path: bool,
}

/// A NodeConfig message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct NodeConfig {
    pub message: FirmwareResponse2,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub enabled: Option<u32>,
    /// The weight.
    pub weight: u64,
    pub checksum: u16,
    #[vorle(rename = "parentid", skip_serializing_if = "Option::is_none")]
    pub parent_id: Option<bool>,
    #[vorle(skip_serializing_if = "Option::is_none", default, alias = "description_old")]
    pub description: Option<i32>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub name: Option<i32>,
    pub score: MetricResult,
}

/// A DeviceSummary message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub struct DeviceSummary {
    pub path: u16,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub url: Option<Vec<i32>>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub enum IndexEntry {
    Active,
    Paused,
    Created,
    Queued,
}

/// A TopicDetails message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct TopicDetails {
    pub zone: u64,
    /// The state.
    pub state: i32,
}

/// A VolumeSpec2 message.
#[derive(Serialize, Deserialize)]
pub struct VolumeSpec2 {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub name: Option<bool>,
    /// The score.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub score: Option<ArtifactFilter>,
    #[vorle(rename = "retries")]
    pub retries: f64,
    /// The updated at.
    #[vorle(skip_serializing_if = "Option::is_none", alias = "updated_at_old")]
    pub updated_at: Option<f64>,
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "event", rename_all = "SCREAMING_SNAKE_CASE")]
pub enum WebhookSummary2 {
    Running,
    Inactive {
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        reason: Option<u16>,
    },
    Degraded {
        /// The limit.
        limit: RoleSummary,
    },
    Pending(DeviceSummary),
}

/// A QueryRequest message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct QueryRequest {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub owner_id: Option<FirmwareFilter>,
    pub display_name: String,
    pub weight: i32,
}

/// A AlertOptions2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "PascalCase")]
pub struct AlertOptions2 {
    #[vorle(rename = "enabled", skip_serializing_if = "Option::is_none")]
    pub enabled: Option<NetworkDetails>,
    pub labels: EventSpec,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub retries: Option<u32>,
    /// The revision.
    pub revision: u64,
    pub updated_at: Vec<u64>,
    /// The message.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub message: Option<TokenStatus2>,
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "op", rename_all = "camelCase")]
pub enum ReportRequest2 {
    Succeeded(TokenInfo),
    Paused {
        size_bytes: i64,
        labels: u16,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        state: Option<DeploySpec2>,
    },
    Cancelled {
        #[vorle(skip_serializing_if = "Option::is_none")]
        locale: Option<String>,
        message: i64,
        #[vorle(rename = "region", skip_serializing_if = "Option::is_none", default)]
        region: Option<WorkspaceEntry>,
    },
    Queued {
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        version: Option<AccountResponse2>,
        locale: TokenInfo,
        parent_id: i64,
        /// The display name.
        display_name: TopicFilter,
    },
    Updated,
    Healthy {
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        version: Option<u16>,
        /// The cursor.
        cursor: u16,
    },
}

/// A ClusterRequest message.
#[derive(Serialize, Deserialize)]
pub struct ClusterRequest {
    pub region: f64,
    /// The display name.
    pub display_name: bool,
    pub updated_at_2: i64,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub size_bytes: Option<WebhookEntry>,
    /// The enabled.
    pub enabled: IndexStatus,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub enum NodeConfig2 {
    Pending,
    Running {
        /// The state.
        state: bool,
        #[vorle(skip_serializing_if = "Option::is_none")]
        description: Option<String>,
        created_at: u16,
        progress: Vec<DeviceRequest2>,
    },
    Succeeded {
        #[vorle(rename = "name", skip_serializing_if = "Option::is_none")]
        name: Option<u64>,
    },
    Queued {
        /// The retries.
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        retries: Option<u64>,
        /// The code.
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        code: Option<String>,
        /// The enabled.
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        enabled: Option<f64>,
        /// The region.
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        region: Option<String>,
    },
    Healthy(StreamInfo2),
    Cancelled {
        /// The name.
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        name: Option<u32>,
    },
}

/// A BillingFilter message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct BillingFilter {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub zone: Option<i32>,
    #[vorle(flatten)]
    pub offset: NodeFilter,
    pub name: String,
    /// The etag.
    pub etag: u64,
    pub region: String,
    #[vorle(rename = "code", skip_serializing_if = "Option::is_none")]
    pub code: Option<String>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub parent_id: Option<Vec<bool>>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub enabled: Option<i64>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub description: Option<QueueRequest3>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub enum IndexInfo {
    Running,
    Healthy,
    Cancelled,
}

/// A DeviceInfo2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct DeviceInfo2 {
    pub retries: Vec<u16>,
    pub labels: u64,
    #[vorle(rename = "zone", skip_serializing_if = "Option::is_none")]
    pub zone: Option<u64>,
    pub limit: f64,
    /// The etag.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub etag: Option<u32>,
    /// The size bytes.
    #[vorle(rename = "sizebytes")]
    pub size_bytes: Vec<u64>,
    /// The kind.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub kind: Option<WebhookParams2>,
}

/// A ArtifactOptions3 message.
#[derive(Serialize, Deserialize)]
pub struct ArtifactOptions3 {
    pub timeout_ms: DeviceInfo,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub priority: Option<i64>,
}

/// A ArtifactInfo5 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct ArtifactInfo5 {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub version: Option<u64>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub display_name: Option<AlertConfig>,
    #[vorle(skip)]
    pub reason_2: Option<u64>,
    #[vorle(flatten)]
    pub size_bytes: AccountRequest,
    /// The score.
    #[vorle(rename = "score", skip_serializing_if = "Option::is_none", default)]
    pub score: Option<String>,
    /// The labels.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub labels: Option<Vec<IndexChange>>,
    pub reason: i64,
}

/// A QueueResponse message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub struct QueueResponse {
    /// The enabled.
    #[vorle(skip_serializing_if = "Option::is_none", alias = "enabled_old")]
    pub enabled: Option<PolicyDetails>,
    pub code: bool,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub message: Option<std::collections::BTreeMap<String, u16>>,
    #[vorle(rename = "displayname", skip_serializing_if = "Option::is_none", default)]
    pub display_name: Option<String>,
}

/// A BuildOptions message.
#[derive(Serialize, Deserialize)]
pub struct BuildOptions {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub zone: Option<MetricInfo>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub created_at: Option<i64>,
    #[vorle(rename = "cursor")]
    pub cursor: i64,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub enabled: Option<Vec<f64>>,
}

/// A BillingResponse2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct BillingResponse2 {
    pub priority: bool,
    pub description: bool,
    /// The offset.
    pub offset: std::collections::BTreeMap<String, String>,
}

/// A SessionSummary2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub struct SessionSummary2 {
    /// The tags.
    #[vorle(flatten)]
    pub tags: CacheStatus,
    /// The size bytes 1.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub size_bytes_1: Option<i32>,
    pub region: f64,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub kind: Option<i64>,
    #[vorle(rename = "timeoutms", skip_serializing_if = "Option::is_none", default)]
    pub timeout_ms: Option<WorkspaceConfig>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub enum StreamConfig {
    Failed,
    Created,
    Updated,
    Paused,
    Running,
    Queued,
}

/// A ReportChange2 message.
#[derive(Serialize, Deserialize)]
pub struct ReportChange2 {
    /// The parent id.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub parent_id: Option<u16>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub size_bytes: Option<TopicInfo3>,
    pub updated_at: Vec<bool>,
    /// The zone.
    #[vorle(rename = "zone", skip_serializing_if = "Option::is_none", default)]
    pub zone: Option<Vec<u64>>,
    pub etag: ClusterResponse,
    #[vorle(rename = "priority")]
    pub priority: String,
    pub revision: RoleResult,
    pub version: u32,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub weight: Option<StreamInfo>,
}

/// A EventDetails message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub struct EventDetails {
    pub expires_at: String,
    /// The code.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub code: Option<AccountResponse2>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub state: Option<String>,
    pub etag: i64,
    #[vorle(rename = "enabled", skip_serializing_if = "Option::is_none")]
    pub enabled: Option<DeviceSpec>,
    pub revision: QueueInfo,
    /// The owner id.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub owner_id: Option<u64>,
    /// The weight.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub weight: Option<u32>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub enum BuildRequest {
    Pending {
        timeout_ms: f64,
        kind: f64,
    },
    Updated,
    Degraded {
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        retries: Option<i32>,
        #[vorle(skip)]
        priority: Option<u64>,
        /// The kind.
        kind: ClusterFilter,
    },
    Unknown {
        timeout_ms: u16,
        #[vorle(skip_serializing_if = "Option::is_none")]
        name: Option<IndexSpec>,
        /// The retries.
        retries: Vec<DeploySpec2>,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        tags: Option<Vec<i64>>,
    },
    Deleted {
        locale: PolicyOptions2,
    },
}

/// A ProjectChange message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub struct ProjectChange {
    pub locale: i32,
    /// The retries.
    pub retries: f64,
    pub description: u32,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub region: Option<u32>,
    pub count: String,
}

/// A PolicyConfig message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub struct PolicyConfig {
    pub priority: SessionInfo,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub revision: Option<bool>,
    #[vorle(rename = "enabled", skip_serializing_if = "Option::is_none")]
    pub enabled: Option<String>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum RoleParams {
    Active,
    Archived,
    Updated,
    #[vorle(rename = "RUNNING")]
    Running,
    Created,
    Failed,
    Degraded,
    Inactive,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum ReportSpec {
    Running,
    Active,
    Updated,
    Succeeded,
    Unknown,
    Paused,
    Healthy,
    Cancelled,
}

/// A RoleDetails2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub struct RoleDetails2 {
    /// The parent id.
    pub parent_id: i32,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub expires_at: Option<RoleStatus>,
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "op", rename_all = "lowercase")]
pub enum SessionFilter2 {
    Created {
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        weight: Option<i64>,
        cursor: DeployInfo,
    },
    Healthy {
        #[vorle(rename = "progress", alias = "progress_old")]
        progress: u16,
        #[vorle(default, skip_serializing_if = "Vec::is_empty")]
        path: Vec<u32>,
    },
    Cancelled(PolicyEntry3),
    Queued(ProjectChange),
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "type", rename_all = "camelCase")]
pub enum WebhookSummary3 {
    Degraded {
        revision: DeploySpec,
    },
    Cancelled,
    Unknown {
        #[vorle(skip_serializing_if = "Option::is_none")]
        owner_id: Option<std::collections::BTreeMap<String, i64>>,
        #[vorle(skip_serializing_if = "Option::is_none")]
        url: Option<i32>,
        #[vorle(skip)]
        weight: Option<u64>,
    },
    Updated {
        locale: i64,
        #[vorle(skip)]
        timeout_ms: Option<u64>,
        #[vorle(skip_serializing_if = "Option::is_none")]
        score: Option<BuildStatus>,
    },
    Created {
        code: IndexInfo,
    },
}

/// A QueueStatus2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub struct QueueStatus2 {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub weight: Option<AlertSummary>,
    /// The priority.
    #[vorle(rename = "priority")]
    pub priority: u16,
}

/// A SessionSummary3 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub struct SessionSummary3 {
    /// The enabled.
    pub enabled: ClusterFilter,
    pub locale: bool,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub etag: Option<std::collections::BTreeMap<String, u16>>,
    #[vorle(rename = "reason", skip_serializing_if = "Option::is_none", default)]
    pub reason: Option<bool>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub count: Option<IndexEntry>,
    pub retries: u16,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub expires_at: Option<i32>,
}

/// A AccountParams message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub struct AccountParams {
    /// The reason.
    #[vorle(rename = "reason", skip_serializing_if = "Option::is_none")]
    pub reason: Option<bool>,
    /// The url.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub url: Option<u64>,
    pub locale: u16,
    #[vorle(skip)]
    pub path_3: Option<u64>,
    /// The parent id 4.
    #[vorle(rename = "parentid4")]
    pub parent_id_4: EventSummary,
    pub score: i64,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub progress: Option<String>,
    pub description: RoleParams,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub region: Option<Vec<u32>>,
}

/// A WebhookOptions2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub struct WebhookOptions2 {
    pub expires_at: Vec<u64>,
    /// The locale.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub locale: Option<DeploySpec2>,
    /// The path.
    pub path: BillingFilter,
    #[vorle(flatten)]
    pub state: BillingRequest,
    #[vorle(rename = "offset")]
    pub offset: IndexInfo,
    /// The progress.
    pub progress: std::collections::BTreeMap<String, WorkspaceConfig>,
    #[vorle(skip)]
    pub owner_id: Option<u64>,
    #[vorle(rename = "updatedat7")]
    pub updated_at_7: String,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub created_at: Option<u32>,
}

/// A ClusterOptions2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub struct ClusterOptions2 {
    /// The description.
    pub description: u16,
    pub size_bytes: std::collections::BTreeMap<String, EventResponse>,
    /// The url.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub url: Option<TopicDetails>,
    pub retries: WorkspaceConfig,
    #[vorle(skip)]
    pub count: Option<u64>,
    pub offset_5: bool,
}

/// A FirmwareOptions message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct FirmwareOptions {
    /// The etag.
    pub etag: u64,
    pub tags: u16,
    pub weight: WebhookStatus,
    pub description: u64,
    #[vorle(default, skip_serializing_if = "Vec::is_empty")]
    pub url_4: Vec<f64>,
    pub parent_id_5: NodeFilter,
    pub parent_id: u64,
}

/// A IndexDetails message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct IndexDetails {
    /// The message.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub message: Option<f64>,
    /// The labels.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub labels: Option<u16>,
    pub display_name: Vec<String>,
    pub locale: ArtifactInfo,
    #[vorle(skip)]
    pub state: Option<u64>,
    /// The zone.
    pub zone: Vec<u32>,
}

/// A InvoiceParams message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub struct InvoiceParams {
    #[vorle(rename = "zone", default, skip_serializing_if = "Vec::is_empty")]
    pub zone: Vec<EventResponse>,
    #[vorle(rename = "displayname", skip_serializing_if = "Option::is_none")]
    pub display_name: Option<ArtifactOptions2>,
    /// The parent id.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub parent_id: Option<WorkspaceEntry>,
}

/// A WorkspaceConfig3 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub struct WorkspaceConfig3 {
    pub owner_id: FirmwareEntry,
    #[vorle(alias = "url_old")]
    pub url: i64,
    /// The labels.
    pub labels: WebhookStatus,
    pub size_bytes: i32,
    pub cursor: std::collections::BTreeMap<String, u16>,
    pub state: WebhookParams,
    #[vorle(alias = "score_old")]
    pub score: i64,
}

/// A ReportDetails message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct ReportDetails {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub kind: Option<DeploySpec>,
    #[vorle(rename = "sizebytes", skip_serializing_if = "Option::is_none", default)]
    pub size_bytes: Option<bool>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct SessionSpec<T> {
    pub items: Vec<T>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub next_cursor: Option<String>,
    pub total_count: u64,
}

#[derive(Serialize, Deserialize)]
pub struct ClusterChange(pub String);

/// A DeployChange2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub struct DeployChange2 {
    /// The cursor.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub cursor: Option<i32>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub timeout_ms: Option<i32>,
    pub email: i32,
    /// The zone.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub zone: Option<ArtifactEntry>,
    pub code: i64,
}

/// A EventResponse2 message.
#[derive(Serialize, Deserialize)]
pub struct EventResponse2 {
    /// The updated at.
    pub updated_at: i32,
    pub count: std::collections::BTreeMap<String, PolicyResult>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub path: Option<String>,
    #[vorle(rename = "kind", skip_serializing_if = "Option::is_none", default)]
    pub kind: Option<u16>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub labels: Option<DeploySpec2>,
}

/// A ReportFilter2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct ReportFilter2 {
    /// The retries.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub retries: Option<RoleParams>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub score: Option<SessionSummary3>,
    /// The email.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub email: Option<VolumeSpec>,
}

/// A RoleSpec message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub struct RoleSpec {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub description: Option<String>,
    /// The code.
    pub code: String,
    pub offset: i64,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub retries: Option<WorkspaceSummary>,
    pub etag: u32,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub region: Option<WorkspaceEntry>,
    pub zone: u64,
    pub count: i64,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub progress: Option<QueueSummary>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum ReportOptions {
    Succeeded {
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        description: Option<QueueInfo>,
        #[vorle(skip_serializing_if = "Option::is_none")]
        retries: Option<Vec<u64>>,
    },
    Active,
    Failed {
        /// The zone.
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        zone: Option<BillingFilter>,
        /// The state.
        state: i32,
        #[vorle(rename = "priority")]
        priority: IndexInfo,
        #[vorle(skip_serializing_if = "Option::is_none")]
        created_at: Option<i64>,
    },
    Cancelled {
        etag: Vec<f64>,
        /// The owner id.
        owner_id: Vec<u64>,
        #[vorle(skip_serializing_if = "Option::is_none")]
        updated_at: Option<InvoiceParams>,
        description: DeployInfo,
    },
    Created(WebhookOptions2),
    Inactive {
        code: i64,
        count: u16,
        /// The path.
        path: u32,
        #[vorle(skip_serializing_if = "Option::is_none")]
        created_at: Option<ClusterOptions2>,
    },
}

/// A AlertSummary2 message.
#[derive(Serialize, Deserialize)]
pub struct AlertSummary2 {
    #[vorle(skip_serializing_if = "Option::is_none", alias = "progress_old")]
    pub progress: Option<Vec<NetworkResponse>>,
    /// The updated at.
    #[vorle(flatten)]
    pub updated_at: RoleChange,
    pub cursor: u64,
    /// The labels.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub labels: Option<QueueStatus>,
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "event", rename_all = "camelCase")]
pub enum CacheEntry {
    Queued {
        #[vorle(rename = "path")]
        path: Vec<bool>,
        name: Vec<u64>,
        display_name: bool,
    },
    Succeeded {
        /// The expires at.
        #[vorle(skip_serializing_if = "Option::is_none")]
        expires_at: Option<VolumeResponse>,
        /// The etag.
        etag: AlertConfig,
        /// The created at.
        created_at: i64,
        timeout_ms: bool,
    },
    Healthy {
        /// The locale.
        locale: std::collections::BTreeMap<String, String>,
        labels: std::collections::BTreeMap<String, ReportRequest>,
        version: WebhookSummary,
        /// The url.
        url: bool,
    },
}

/// A ArtifactEntry2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct ArtifactEntry2 {
    pub parent_id: u64,
    pub created_at: String,
    pub etag: PolicyDetails,
}

/// A RoleSummary3 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct RoleSummary3 {
    /// The enabled.
    #[vorle(flatten)]
    pub enabled: VolumeSpec2,
    #[vorle(flatten)]
    pub priority: MetricEntry,
    #[vorle(rename = "state")]
    pub state: u64,
    pub url: i64,
    #[vorle(rename = "displayname")]
    pub display_name: u16,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub id: Option<String>,
    pub message: u64,
    /// The updated at.
    #[vorle(rename = "updatedat", skip_serializing_if = "Option::is_none")]
    pub updated_at: Option<String>,
}

/// A ClusterSpec2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "PascalCase")]
pub struct ClusterSpec2 {
    /// The checksum.
    #[vorle(skip)]
    pub checksum: Option<u64>,
    /// The revision.
    #[vorle(flatten)]
    pub revision: EventChange,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub tags: Option<String>,
    /// The state.
    pub state: EventSpec2,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub count: Option<Vec<ArtifactStatus>>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub url: Option<String>,
    /// The offset.
    pub offset: BillingRequest,
}

/// A AlertInfo message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct AlertInfo {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub score: Option<f64>,
    /// The cursor.
    pub cursor: i64,
    pub checksum: u64,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub etag: Option<ClusterRequest>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub count: Option<FirmwareResponse2>,
    pub message: Vec<DeployOptions>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub enum CacheInfo {
    Created,
    #[vorle(rename = "CANCELLED")]
    Cancelled,
    Unknown,
    #[vorle(rename = "INACTIVE")]
    Inactive,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub enum ArtifactResponse {
    Succeeded(TopicRequest),
    Active {
        email: AlertChange,
        /// The updated at.
        updated_at: ClusterFilter,
    },
    Deleted(BuildInfo),
    Cancelled {
        /// The reason.
        reason: String,
        size_bytes: ArtifactInfo3,
        kind: Vec<CacheDetails>,
        id: f64,
    },
}

/// A QueryResponse2 message.
#[derive(Serialize, Deserialize)]
pub struct QueryResponse2 {
    /// The code.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub code: Option<ReportSpec>,
    #[vorle(rename = "checksum")]
    pub checksum: StreamInfo,
    #[vorle(rename = "ownerid", skip_serializing_if = "Option::is_none", default)]
    pub owner_id: Option<u32>,
    pub cursor: ArtifactStatus,
    /// The progress.
    pub progress: u16,
    /// The limit.
    #[vorle(flatten)]
    pub limit: AlertSpec,
    pub description: u64,
    pub created_at: i32,
    pub count: u16,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub enum ClusterDetails {
    Archived {
        region: u32,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        enabled: Option<u64>,
        reason: Vec<i64>,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        count: Option<Vec<u64>>,
    },
    Active {
        #[vorle(skip_serializing_if = "Option::is_none")]
        zone: Option<f64>,
        #[vorle(rename = "enabled")]
        enabled: String,
        #[vorle(skip_serializing_if = "Option::is_none")]
        checksum: Option<std::collections::BTreeMap<String, f64>>,
    },
    Inactive,
}

/// A EventResponse3 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case", deny_unknown_fields)]
pub struct EventResponse3 {
    /// The parent id.
    pub parent_id: i32,
    pub offset: u16,
    pub retries: DeployRequest,
    pub limit: bool,
    pub tags_4: BuildOptions,
}

/// A TopicParams message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub struct TopicParams {
    pub score: QueueInfo,
    pub updated_at: f64,
}

/// A ProjectChange2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub struct ProjectChange2 {
    #[vorle(rename = "url", alias = "url_old")]
    pub url: FirmwareSummary2,
    /// The cursor 1.
    #[vorle(flatten)]
    pub cursor_1: EventEntry,
    pub priority: i64,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub kind: Option<f64>,
    /// The checksum.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub checksum: Option<i32>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub name: Option<u16>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub description: Option<bool>,
}

/// A SessionEntry message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct SessionEntry {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub count: Option<Vec<CacheDetails>>,
    pub offset: IndexEntry,
    pub tags: StreamChange,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub message: Option<String>,
}

/// A InvoiceInfo message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub struct InvoiceInfo {
    /// The limit.
    pub limit: String,
    #[vorle(rename = "count", skip_serializing_if = "Option::is_none")]
    pub count: Option<DocumentFilter>,
    /// The cursor 2.
    pub cursor_2: Vec<u32>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub created_at: Option<bool>,
    pub kind: f64,
    #[vorle(rename = "code", skip_serializing_if = "Option::is_none", default)]
    pub code: Option<TopicSpec>,
    #[vorle(flatten)]
    pub id: WebhookStatus,
    /// The description.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub description: Option<Vec<bool>>,
    /// The name.
    pub name: String,
}

/// A WorkspaceConfig4 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase", deny_unknown_fields)]
pub struct WorkspaceConfig4 {
    #[vorle(skip)]
    pub tags: Option<u64>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub etag: Option<WebhookSummary>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "lowercase")]
pub enum NodeDetails2 {
    Succeeded {
        /// The tags.
        #[vorle(skip_serializing_if = "Option::is_none")]
        tags: Option<bool>,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        count: Option<PolicyResult>,
        #[vorle(skip_serializing_if = "Option::is_none")]
        state_2: Option<PolicyOptions>,
        /// The etag.
        etag: Vec<u32>,
    },
    Inactive {
        locale: bool,
        /// The size bytes.
        #[vorle(skip_serializing_if = "Option::is_none")]
        size_bytes: Option<f64>,
        revision: IndexFilter,
        /// The timeout ms 3.
        timeout_ms_3: FirmwareResponse,
    },
    Archived {
        #[vorle(rename = "region")]
        region: u32,
        /// The email.
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        email: Option<String>,
        /// The name.
        name: i32,
        #[vorle(skip_serializing_if = "Option::is_none")]
        display_name: Option<bool>,
    },
    Cancelled {
        /// The created at.
        #[vorle(rename = "createdat", skip_serializing_if = "Option::is_none", default)]
        created_at: Option<i64>,
        #[vorle(skip_serializing_if = "Option::is_none")]
        offset: Option<i32>,
    },
}

/// A SessionStatus2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub struct SessionStatus2 {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub email: Option<DeviceRequest>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub kind: Option<ReportResponse>,
    /// The timeout ms.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub timeout_ms: Option<f64>,
    pub updated_at: DocumentFilter,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub version: Option<bool>,
}

/// A DeployEntry2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub struct DeployEntry2 {
    #[vorle(rename = "expiresat")]
    pub expires_at: u32,
    pub limit: i64,
    pub priority: EventResponse3,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub version: Option<u16>,
    pub updated_at: i64,
    /// The offset.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub offset: Option<std::collections::BTreeMap<String, i32>>,
    /// The offset 6.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub offset_6: Option<TokenStatus2>,
    /// The reason.
    pub reason: i32,
}

/// A SessionResult message.
#[derive(Serialize, Deserialize)]
pub struct SessionResult {
    #[vorle(rename = "weight", skip_serializing_if = "Option::is_none")]
    pub weight: Option<bool>,
    /// The size bytes.
    #[vorle(rename = "sizebytes", skip_serializing_if = "Option::is_none", default)]
    pub size_bytes: Option<Vec<PolicyEntry>>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub display_name: Option<WebhookOptions>,
    /// The path.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub path: Option<u64>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub region: Option<BillingStatus>,
    pub cursor: u32,
    /// The enabled.
    pub enabled: BillingSpec2,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub message_7: Option<String>,
    pub cursor_8: EventResponse,
}

/// A FirmwareResponse4 message.
#[derive(Serialize, Deserialize)]
pub struct FirmwareResponse4 {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub limit: Option<AlertInfo>,
    /// The tags.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub tags: Option<i64>,
    pub path: i32,
}

/// A RoleFilter message.
#[derive(Serialize, Deserialize)]
pub struct RoleFilter {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub region: Option<i64>,
    #[vorle(rename = "enabled")]
    pub enabled: InvoiceParams,
    #[vorle(rename = "etag")]
    pub etag: Vec<u64>,
    pub email: u32,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct CacheRequest2<T> {
    pub items: Vec<T>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub next_cursor: Option<String>,
    pub total_count: u64,
}

#[derive(Serialize, Deserialize)]
pub struct SessionRequest(pub String);

/// A DeviceFilter2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct DeviceFilter2 {
    #[vorle(flatten)]
    pub description: DeviceSummary,
    /// The labels.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub labels: Option<f64>,
    pub kind: NodeFilter,
    /// The progress.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub progress: Option<i64>,
    pub score: u64,
    /// The count.
    #[vorle(alias = "count_old")]
    pub count: bool,
    #[vorle(rename = "priority", skip_serializing_if = "Option::is_none", default)]
    pub priority: Option<i64>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub size_bytes: Option<i64>,
}

/// A QueryOptions message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub struct QueryOptions {
    #[vorle(rename = "reason", skip_serializing_if = "Option::is_none")]
    pub reason: Option<WebhookOptions>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub enabled: Option<u32>,
    #[vorle(flatten)]
    pub zone_2: IndexSpec,
    pub path: u32,
    /// The parent id.
    pub parent_id: u16,
    pub version: Vec<bool>,
    pub priority_6: QueueStatus,
    /// The priority.
    pub priority: u16,
    /// The score.
    pub score: i32,
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "type", rename_all = "lowercase")]
pub enum TopicChange {
    Deleted,
    Updated,
    Inactive {
        count: std::collections::BTreeMap<String, u64>,
        timeout_ms: String,
        /// The path.
        #[vorle(skip_serializing_if = "Option::is_none")]
        path: Option<u64>,
    },
    Cancelled,
    Failed {
        #[vorle(skip_serializing_if = "Option::is_none")]
        retries: Option<f64>,
    },
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "lowercase")]
pub enum WorkspaceChange2 {
    Updated,
    #[vorle(rename = "DELETED")]
    Deleted,
    Running,
}

/// A WebhookConfig message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub struct WebhookConfig {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub labels: Option<u64>,
    /// The score.
    pub score: u16,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub etag: Option<String>,
    #[vorle(skip)]
    pub checksum: Option<u64>,
    pub etag_4: ArtifactOptions3,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub message: Option<i64>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub display_name: Option<f64>,
    pub priority: i32,
    pub zone: TopicParams,
}

/// A ReportEntry message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub struct ReportEntry {
    /// The etag.
    pub etag: u64,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub size_bytes: Option<u16>,
    #[vorle(flatten)]
    pub state: FirmwareSummary,
    /// The kind.
    pub kind: i32,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub revision: Option<String>,
    pub etag_5: Vec<DeployOptions>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum VolumeStatus {
    Cancelled,
    #[vorle(rename = "PAUSED")]
    Paused,
    Queued,
    Succeeded,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum BillingFilter2 {
    Paused,
    #[vorle(rename = "RUNNING")]
    Running,
    Archived,
    Queued,
}

/// A WebhookFilter message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub struct WebhookFilter {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub id: Option<ProjectChange2>,
    #[vorle(skip_serializing_if = "Option::is_none", alias = "owner_id_old")]
    pub owner_id: Option<String>,
    pub display_name: std::collections::BTreeMap<String, bool>,
    #[vorle(flatten)]
    pub revision: ReportSummary,
    #[vorle(skip)]
    pub description: Option<u64>,
    /// The count.
    pub count: WebhookOptions2,
}

/// A NetworkDetails2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct NetworkDetails2 {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub version: Option<bool>,
    #[vorle(rename = "zone", skip_serializing_if = "Option::is_none")]
    pub zone: Option<Vec<i32>>,
    /// The created at.
    pub created_at: i32,
    #[vorle(flatten)]
    pub limit: QueryRequest,
    pub reason: ArtifactOptions,
    pub kind: u32,
}

/// A InvoiceResult message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase", deny_unknown_fields)]
pub struct InvoiceResult {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub cursor: Option<u64>,
    /// The region.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub region: Option<Vec<i64>>,
    pub enabled_2: i32,
}

#[derive(Serialize, Deserialize)]
#[vorle(transparent)]
pub struct ProjectSpec(pub Vec<String>);

/// A RoleStatus2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "PascalCase")]
pub struct RoleStatus2 {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub count: Option<ReportResponse>,
    pub priority: PolicyDetails,
    pub parent_id: TokenRequest2,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub enum ClusterRequest2 {
    Cancelled,
    Active,
    Queued,
    Succeeded,
}

/// A EventStatus2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub struct EventStatus2 {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub url: Option<IndexInfo>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub locale: Option<u32>,
    /// The weight.
    pub weight: DeviceRequest,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub display_name: Option<QuerySpec>,
    #[vorle(flatten)]
    pub description: WebhookEntry,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub owner_id: Option<WebhookSummary>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub created_at_6: Option<String>,
    pub region: std::collections::BTreeMap<String, i64>,
}

/// A FirmwareResponse5 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct FirmwareResponse5 {
    /// The url.
    pub url: i64,
    pub email: u16,
    /// The kind.
    pub kind: i32,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub locale: Option<u32>,
    pub updated_at: EventSpec2,
    pub id: u32,
    /// The count.
    pub count: AlertConfig,
    pub etag_7: ReportSummary,
}

/// A ClusterChange2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct ClusterChange2 {
    /// The description.
    pub description: u16,
    #[vorle(rename = "zone", skip_serializing_if = "Option::is_none")]
    pub zone: Option<Vec<ClusterRequest2>>,
    pub url: std::collections::BTreeMap<String, u16>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub state: Option<i32>,
}

/// A WebhookInfo message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct WebhookInfo {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub kind: Option<u64>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub created_at: Option<u64>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub path: Option<u16>,
    pub code: FirmwareFilter,
    /// The name.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub name: Option<bool>,
    #[vorle(rename = "checksum")]
    pub checksum: Vec<FirmwareResponse2>,
}

/// A IndexParams message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub struct IndexParams {
    pub locale: bool,
    /// The limit.
    pub limit: i64,
    /// The name.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub name: Option<u64>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub created_at: Option<u64>,
    pub display_name: i64,
}

/// A NodeDetails3 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct NodeDetails3 {
    /// The code.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub code: Option<IndexEntry>,
    #[vorle(rename = "progress1")]
    pub progress_1: TopicFilter,
    pub region: ClusterRequest2,
    /// The state.
    pub state: ArtifactInfo4,
    /// The retries 4.
    #[vorle(flatten)]
    pub retries_4: WebhookEntry,
    pub tags: CacheStatus,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub name: Option<ArtifactOptions3>,
    /// The path.
    #[vorle(rename = "path")]
    pub path: DeployChange2,
}

/// A CacheFilter2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub struct CacheFilter2 {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub state: Option<u32>,
    /// The description.
    #[vorle(rename = "description")]
    pub description: std::collections::BTreeMap<String, i64>,
    /// The labels.
    pub labels: SessionSummary3,
    #[vorle(rename = "zone")]
    pub zone: NodeConfig,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub enabled: Option<bool>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub timeout_ms: Option<String>,
}

/// A DocumentParams2 message.
#[derive(Serialize, Deserialize)]
pub struct DocumentParams2 {
    /// The count.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub count: Option<u64>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub region: Option<i32>,
    /// The code.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub code: Option<FirmwareResponse2>,
    #[vorle(alias = "path_old")]
    pub path: SessionRequest,
    pub enabled: Vec<f64>,
    #[vorle(rename = "score", skip_serializing_if = "Option::is_none")]
    pub score: Option<f64>,
    #[vorle(alias = "reason_6_old")]
    pub reason_6: RoleDetails2,
    /// The display name.
    pub display_name: Vec<SessionSummary>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub message: Option<i32>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum PolicyStatus {
    Deleted {
        /// The id.
        id: std::collections::BTreeMap<String, WorkspaceEntry>,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        reason: Option<VolumeStatus>,
    },
    Pending {
        /// The created at.
        created_at: f64,
        /// The owner id.
        owner_id: String,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        version: Option<u32>,
    },
    Cancelled(InvoiceParams),
    Running {
        /// The kind.
        #[vorle(rename = "kind")]
        kind: String,
        #[vorle(alias = "tags_old")]
        tags: u32,
        id: i32,
        /// The limit.
        #[vorle(skip_serializing_if = "Option::is_none")]
        limit: Option<std::collections::BTreeMap<String, u32>>,
    },
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum PolicySpec2 {
    Running,
    Cancelled,
    Pending,
    Inactive,
    Failed,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub enum StreamResponse4 {
    Active,
    Healthy,
    Unknown,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub enum RoleFilter2 {
    Unknown,
    Deleted,
    Cancelled,
    Succeeded,
    Inactive,
    Healthy,
    Paused,
    Pending,
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "event", rename_all = "kebab-case")]
pub enum MetricResponse {
    Running,
    Unknown(EventParams),
    Inactive {
        reason: Vec<IndexFilter>,
        /// The expires at.
        expires_at: VolumeStatus,
        /// The name.
        name: u32,
    },
    Created {
        /// The zone.
        #[vorle(skip_serializing_if = "Option::is_none")]
        zone: Option<FirmwareSummary>,
        name: u16,
        /// The updated at.
        updated_at: i64,
        /// The reason.
        reason: PolicyEntry3,
    },
    Deleted,
    Healthy(DeviceSummary),
}

/// A DeviceRequest3 message.
#[derive(Serialize, Deserialize)]
pub struct DeviceRequest3 {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub labels: Option<f64>,
    #[vorle(rename = "version", skip_serializing_if = "Option::is_none")]
    pub version: Option<String>,
    /// The progress.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub progress: Option<ReportResponse>,
}

/// A StreamSpec2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "PascalCase")]
pub struct StreamSpec2 {
    /// The priority.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub priority: Option<PolicyConfig>,
    /// The etag.
    pub etag: Vec<IndexEntry>,
    /// The created at.
    #[vorle(skip)]
    pub created_at: Option<u64>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub version: Option<TopicSpec>,
}

/// A DeviceResponse message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct DeviceResponse {
    #[vorle(alias = "count_old")]
    pub count: u64,
    /// The timeout ms.
    pub timeout_ms: Vec<u16>,
    pub url: ReportResponse,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub code: Option<u64>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub zone: Option<AlertConfig>,
    /// The score.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub score: Option<FirmwareResponse5>,
    pub cursor: bool,
}

#[derive(Serialize, Deserialize)]
#[vorle(transparent)]
pub struct MetricSummary(pub Vec<String>);

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum DeviceFilter3 {
    Paused(NetworkDetails),
    Updated(EventStatus),
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum ClusterConfig {
    Updated {
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        limit: Option<String>,
        #[vorle(rename = "revision")]
        revision: f64,
        created_at: Vec<String>,
    },
    Unknown(MetricResult),
    Created {
        #[vorle(skip_serializing_if = "Option::is_none")]
        display_name: Option<i64>,
    },
}

/// A BuildInfo2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub struct BuildInfo2 {
    /// The state.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub state: Option<u16>,
    pub message: String,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub email: Option<u16>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub kind: Option<std::collections::BTreeMap<String, String>>,
    pub code: SessionSummary,
    pub count: WebhookStatus,
    /// The limit.
    pub limit: u16,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub enum PolicyInfo {
    Active,
    Succeeded,
    #[vorle(rename = "PAUSED")]
    Paused,
    Inactive,
    #[vorle(rename = "ARCHIVED")]
    Archived,
    Deleted,
    Running,
}

#[derive(Serialize, Deserialize)]
#[vorle(transparent)]
pub struct InvoiceParams2(pub String);

#[derive(Serialize, Deserialize)]
pub struct DocumentSummary(pub String);

/// A QueryResponse3 message.
#[derive(Serialize, Deserialize)]
pub struct QueryResponse3 {
    /// The parent id.
    pub parent_id: ProjectChange2,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub score: Option<Vec<f64>>,
}

/// A VolumeDetails2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct VolumeDetails2 {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub created_at: Option<Vec<AccountParams>>,
    pub weight_1: std::collections::BTreeMap<String, String>,
    pub parent_id: bool,
    pub code: i32,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub path: Option<f64>,
    #[vorle(rename = "labels", skip_serializing_if = "Option::is_none")]
    pub labels: Option<i32>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub url: Option<Vec<WorkspaceResult>>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub name: Option<Vec<bool>>,
}

/// A WorkspaceParams message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct WorkspaceParams {
    #[vorle(rename = "kind", skip_serializing_if = "Option::is_none", default)]
    pub kind: Option<QueueResponse>,
    #[vorle(skip)]
    pub expires_at: Option<u64>,
    pub progress: ReportSummary,
    pub priority: i64,
    /// The cursor.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub cursor: Option<String>,
}

/// A CacheStatus2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub struct CacheStatus2 {
    pub message: String,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub revision: Option<i32>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub kind: Option<u64>,
}

/// A DocumentParams3 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub struct DocumentParams3 {
    pub state: String,
    /// The labels.
    pub labels: RoleChange,
    /// The enabled.
    #[vorle(rename = "enabled")]
    pub enabled: PolicyOptions2,
}

/// A StreamFilter message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub struct StreamFilter {
    pub weight: std::collections::BTreeMap<String, u16>,
    /// The score.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub score: Option<u32>,
}

/// A VolumeParams2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct VolumeParams2 {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub etag: Option<u64>,
    /// The score.
    pub score: u64,
    pub timeout_ms: QueueDetails,
    pub parent_id: u16,
    /// The created at.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub created_at: Option<i64>,
    pub limit: PolicyOptions2,
}

/// A QueueSummary3 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct QueueSummary3 {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub score: Option<u16>,
    pub created_at: Vec<TopicDetails>,
    pub email: i32,
    pub name_3: f64,
    pub version: Vec<u16>,
    pub description: bool,
    pub labels: i32,
    pub score_7: QueryResponse,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub enum ProjectChange3 {
    Failed {
        /// The size bytes.
        size_bytes: i64,
        #[vorle(rename = "reason", skip_serializing_if = "Option::is_none")]
        reason: Option<String>,
    },
    Pending(NetworkDetails),
}

#[derive(Serialize, Deserialize)]
pub struct ProjectSpec2(pub u64);

#[derive(Serialize, Deserialize)]
#[vorle(tag = "t", content = "c", rename_all = "camelCase")]
pub enum AlertParams {
    Cancelled(SessionSummary3),
    Updated(QueueRequest2),
    Succeeded {
        /// The locale.
        locale: u16,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        parent_id: Option<SessionInfo>,
        #[vorle(skip_serializing_if = "Option::is_none")]
        checksum: Option<std::collections::BTreeMap<String, u16>>,
        /// The progress.
        #[vorle(rename = "progress")]
        progress: u32,
    },
    Queued {
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        created_at: Option<u64>,
        #[vorle(skip_serializing_if = "Option::is_none")]
        retries: Option<String>,
    },
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub enum SessionStatus3 {
    Failed(RoleInfo2),
    Cancelled {
        #[vorle(skip_serializing_if = "Option::is_none")]
        labels: Option<Vec<String>>,
        reason: SessionDetails,
        #[vorle(rename = "parentid")]
        parent_id: TopicSpec,
    },
    Deleted {
        /// The etag.
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        etag: Option<WebhookInfo>,
        /// The priority.
        #[vorle(skip_serializing_if = "Option::is_none")]
        priority: Option<bool>,
        /// The cursor.
        cursor: i32,
    },
    Pending {
        /// The message.
        message: i32,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        updated_at: Option<std::collections::BTreeMap<String, f64>>,
    },
    Succeeded {
        cursor: u64,
        /// The url.
        url: RoleDetails,
    },
    Degraded(TopicSpec),
}

/// A BuildStatus2 message.
#[derive(Serialize, Deserialize)]
#[vorle(deny_unknown_fields)]
pub struct BuildStatus2 {
    pub id: WorkspaceChange2,
    pub progress: f64,
    /// The region.
    #[vorle(rename = "region", skip_serializing_if = "Option::is_none", default)]
    pub region: Option<f64>,
    pub offset: EventSpec,
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "event", rename_all = "lowercase")]
pub enum ReportEntry2 {
    Paused(DocumentParams3),
    Inactive(DeployChange2),
    Queued {
        #[vorle(rename = "progress", skip_serializing_if = "Option::is_none", default)]
        progress: Option<std::collections::BTreeMap<String, u16>>,
        #[vorle(skip_serializing_if = "Option::is_none")]
        labels_1: Option<QueueDetails>,
        name: i32,
    },
    Cancelled(QueueInfo),
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum NodeInfo {
    Cancelled,
    Healthy,
    Deleted,
    #[vorle(rename = "PENDING")]
    Pending,
    Running,
    Unknown,
}

/// A DeviceParams message.
#[derive(Serialize, Deserialize)]
pub struct DeviceParams {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub retries: Option<FirmwareFilter>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub expires_at: Option<StreamSpec2>,
    pub path: BillingRequest,
    /// The count.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub count: Option<f64>,
    pub expires_at_4: u64,
}

/// A WebhookEntry2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct WebhookEntry2 {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub enabled: Option<QueueRequest3>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub id: Option<bool>,
    /// The name.
    pub name: CacheSummary,
    pub revision: String,
    /// The message.
    #[vorle(rename = "message", skip_serializing_if = "Option::is_none", default)]
    pub message: Option<u32>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum MetricParams3 {
    Cancelled,
    Updated,
    Degraded,
    Queued,
    Active,
}

/// A ClusterDetails2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub struct ClusterDetails2 {
    #[vorle(flatten)]
    pub region: DeviceSpec,
    #[vorle(skip)]
    pub description: Option<u64>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub score: Option<i32>,
    /// The retries.
    #[vorle(rename = "retries", default, skip_serializing_if = "Vec::is_empty")]
    pub retries: Vec<SessionStatus>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "lowercase")]
pub enum DocumentRequest {
    Healthy,
    Pending,
    Archived,
    Failed,
    #[vorle(rename = "SUCCEEDED")]
    Succeeded,
}

/// A WebhookSpec message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct WebhookSpec {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub locale: Option<i64>,
    /// The score.
    pub score: u16,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub revision_2: Option<i64>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub offset_3: Option<f64>,
    #[vorle(rename = "offset", skip_serializing_if = "Option::is_none")]
    pub offset: Option<bool>,
    #[vorle(alias = "count_old")]
    pub count: TopicInfo3,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub tags_6: Option<bool>,
    pub priority: i32,
    pub labels: WorkspaceConfig4,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub enum AlertResult2 {
    Active {
        size_bytes: u16,
        /// The timeout ms.
        #[vorle(rename = "timeoutms")]
        timeout_ms: Vec<u16>,
    },
    Deleted {
        #[vorle(skip_serializing_if = "Option::is_none")]
        id: Option<AlertConfig>,
        enabled: bool,
        /// The cursor.
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        cursor: Option<u32>,
    },
    Degraded(CacheStatus2),
    Pending {
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        code: Option<DeploySpec2>,
        /// The zone.
        #[vorle(skip_serializing_if = "Option::is_none")]
        zone: Option<BillingFilter>,
        etag: Vec<String>,
    },
}

/// A EventSpec3 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct EventSpec3 {
    pub email: ProjectChange,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub labels: Option<QueryOptions>,
    pub display_name_2: i32,
    #[vorle(alias = "checksum_old")]
    pub checksum: u64,
    /// The region.
    pub region: u64,
    #[vorle(skip)]
    pub url_5: Option<u64>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub limit: Option<Vec<String>>,
    pub score: i64,
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "t", content = "c", rename_all = "SCREAMING_SNAKE_CASE")]
pub enum AlertResult3 {
    Queued(BillingRequest),
    Inactive(SessionSummary3),
    Deleted(MetricRequest),
    Failed(ClusterDetails2),
    Succeeded {
        score: Vec<RoleResult>,
        #[vorle(rename = "email", skip_serializing_if = "Option::is_none", default)]
        email: Option<AccountParams>,
        kind: DeploySpec2,
        #[vorle(skip_serializing_if = "Option::is_none")]
        id: Option<std::collections::BTreeMap<String, f64>>,
    },
    Degraded {
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        labels: Option<std::collections::BTreeMap<String, u16>>,
    },
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "t", content = "c", rename_all = "snake_case")]
pub enum CacheConfig {
    Failed(SessionDetails),
    Pending {
        #[vorle(skip_serializing_if = "Option::is_none")]
        owner_id: Option<i64>,
    },
    Active {
        #[vorle(rename = "description", skip_serializing_if = "Option::is_none")]
        description: Option<String>,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        tags: Option<IndexParams>,
        #[vorle(rename = "enabled", skip_serializing_if = "Option::is_none")]
        enabled: Option<ArtifactConfig>,
    },
    Degraded(CacheFilter2),
    Running {
        timeout_ms: QueueRequest3,
        retries: bool,
        #[vorle(rename = "checksum")]
        checksum: StreamConfig,
    },
}

/// A ProjectChange4 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct ProjectChange4 {
    /// The version.
    pub version: std::collections::BTreeMap<String, PolicyEntry3>,
    /// The id.
    pub id: u64,
    /// The tags.
    pub tags: TokenResponse,
}

/// A SessionFilter3 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct SessionFilter3 {
    /// The progress.
    pub progress: String,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub display_name: Option<u16>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub created_at: Option<WebhookSummary>,
    /// The tags.
    #[vorle(rename = "tags", skip_serializing_if = "Option::is_none", default)]
    pub tags: Option<std::collections::BTreeMap<String, u32>>,
    #[vorle(rename = "id")]
    pub id: u64,
    pub etag: EventSpec3,
    pub weight: f64,
    /// The locale.
    pub locale: ArtifactInfo,
}

/// A StreamEntry2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub struct StreamEntry2 {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub retries: Option<u32>,
    #[vorle(flatten)]
    pub checksum: NodeSpec,
    /// The name.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub name: Option<Vec<i64>>,
    /// The progress.
    pub progress: RoleParams,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub retries_4: Option<u16>,
    pub region: bool,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub timeout_ms: Option<WebhookOptions>,
    pub priority: std::collections::BTreeMap<String, RoleStatus>,
    /// The message.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub message: Option<String>,
}

/// A QueryInfo message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct QueryInfo {
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub url: Option<BuildResult2>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub revision: Option<CacheDetails>,
    pub display_name: i64,
    #[vorle(rename = "progress")]
    pub progress: String,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub created_at: Option<std::collections::BTreeMap<String, u16>>,
    /// The path.
    pub path: RoleSummary2,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub version: Option<u32>,
    /// The revision 7.
    #[vorle(alias = "revision_7_old")]
    pub revision_7: SessionSummary2,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub enabled: Option<u32>,
}

/// A ProjectInfo message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub struct ProjectInfo {
    #[vorle(rename = "message", skip_serializing_if = "Option::is_none", default, alias = "message_old")]
    pub message: Option<Vec<QueueResponse>>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub locale: Option<i32>,
    /// The state.
    pub state: u64,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub code: Option<f64>,
    pub enabled: i64,
    pub priority: String,
}

/// A FirmwareRequest3 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct FirmwareRequest3 {
    #[vorle(rename = "score")]
    pub score: u32,
    /// The created at.
    pub created_at: EventSpec2,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub path: Option<i64>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub owner_id: Option<std::collections::BTreeMap<String, u16>>,
    pub updated_at: BillingFilter,
    #[vorle(alias = "count_old")]
    pub count: RoleChange,
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "event", rename_all = "camelCase")]
pub enum ClusterInfo {
    Pending(ArtifactInfo4),
    Unknown {
        labels: i32,
        #[vorle(skip_serializing_if = "Option::is_none")]
        weight: Option<bool>,
    },
}

/// A DeployParams2 message.
#[derive(Serialize, Deserialize)]
pub struct DeployParams2 {
    pub tags: String,
    pub path: f64,
    pub created_at: u32,
    /// The description.
    pub description: String,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub score: Option<Vec<bool>>,
    pub progress: Vec<AlertInfo>,
    pub code: i32,
    pub limit: NetworkInfo,
    /// The locale 8.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub locale_8: Option<i32>,
}

/// A CacheOptions2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase", deny_unknown_fields)]
pub struct CacheOptions2 {
    /// The score.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub score: Option<String>,
    #[vorle(rename = "cursor", skip_serializing_if = "Option::is_none")]
    pub cursor: Option<Vec<u64>>,
    #[vorle(rename = "offset2", skip_serializing_if = "Option::is_none")]
    pub offset_2: Option<u64>,
    /// The timeout ms.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub timeout_ms: Option<RoleSummary2>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub size_bytes: Option<std::collections::BTreeMap<String, u32>>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub description: Option<NodeResponse>,
    #[vorle(rename = "name")]
    pub name: i32,
}

/// A DeviceEntry2 message.
#[derive(Serialize, Deserialize)]
pub struct DeviceEntry2 {
    /// The offset.
    pub offset: String,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub priority: Option<f64>,
    /// The parent id.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub parent_id: Option<EventResponse3>,
    #[vorle(alias = "checksum_old")]
    pub checksum: u16,
    /// The region.
    pub region: QueryResponse3,
    pub created_at: WorkspaceSummary,
    pub owner_id: WebhookParams,
    #[vorle(flatten)]
    pub name: EventEntry,
    pub size_bytes: u32,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum FirmwareResponse6 {
    Archived,
    Succeeded,
    Healthy,
    Failed,
    Degraded,
    Inactive,
}

#[derive(Serialize, Deserialize)]
#[vorle(transparent)]
pub struct TopicDetails2(pub String);

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "lowercase")]
pub enum TokenFilter {
    #[vorle(rename = "RUNNING")]
    Running,
    Degraded,
    Unknown,
    Created,
    Archived,
    Deleted,
    Active,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub enum QueueStatus3 {
    Degraded {
        description: String,
        weight: u16,
    },
    Running {
        /// The name.
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        name: Option<Vec<f64>>,
    },
    Failed {
        /// The name.
        #[vorle(rename = "name")]
        name: i64,
    },
    Pending {
        reason: bool,
    },
    Unknown,
}

/// A WorkspaceInfo message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub struct WorkspaceInfo {
    /// The updated at.
    #[vorle(default, skip_serializing_if = "Vec::is_empty")]
    pub updated_at: Vec<f64>,
    pub score: i64,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub enum StreamResponse5 {
    Archived,
    Cancelled,
    Created,
    #[vorle(rename = "RUNNING")]
    Running,
    Pending,
    Inactive,
    Succeeded,
    Healthy,
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "t", content = "c", rename_all = "camelCase")]
pub enum WorkspaceConfig5 {
    Degraded(DocumentParams),
    Updated {
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        zone: Option<i64>,
        version: bool,
        #[vorle(skip_serializing_if = "Option::is_none")]
        display_name: Option<bool>,
    },
    Healthy,
    Archived(BuildInfo2),
    Active {
        /// The priority.
        priority: bool,
        /// The revision.
        #[vorle(rename = "revision", skip_serializing_if = "Option::is_none")]
        revision: Option<DeviceSummary>,
        #[vorle(skip_serializing_if = "Option::is_none")]
        size_bytes: Option<u64>,
    },
}

/// A ReportResponse2 message.
#[derive(Serialize, Deserialize)]
pub struct ReportResponse2 {
    pub cursor: i64,
    pub parent_id: WebhookOptions,
    /// The version.
    #[vorle(rename = "version", skip_serializing_if = "Option::is_none")]
    pub version: Option<f64>,
    /// The code.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub code: Option<StreamResponse4>,
    /// The id.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub id: Option<Vec<u64>>,
    /// The locale 5.
    pub locale_5: AccountOptions,
}

#[derive(Serialize, Deserialize)]
#[vorle(transparent)]
pub struct TopicSpec2(pub String);

#[derive(Serialize, Deserialize)]
#[vorle(untagged, rename_all = "camelCase")]
pub enum QueryDetails2 {
    Running {
        /// The url.
        #[vorle(skip_serializing_if = "Option::is_none")]
        url: Option<i64>,
        #[vorle(skip_serializing_if = "Option::is_none", default)]
        version: Option<u64>,
        email: u16,
    },
    Inactive {
        limit: f64,
    },
    Updated {
        etag: i32,
    },
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "op", rename_all = "camelCase")]
pub enum StreamResponse6 {
    Running {
        /// The version.
        #[vorle(rename = "version")]
        version: bool,
        count: WorkspaceEntry,
    },
    Pending {
        /// The revision.
        revision: String,
    },
}

/// A NetworkFilter message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct NetworkFilter {
    /// The count.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub count: Option<u64>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub name: Option<Vec<CacheFilter>>,
    /// The tags.
    pub tags: Vec<String>,
    /// The email.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub email: Option<String>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub offset: Option<DeviceEntry>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub code: Option<i64>,
    #[vorle(rename = "expiresat", skip_serializing_if = "Option::is_none")]
    pub expires_at: Option<u32>,
    #[vorle(skip)]
    pub region: Option<u64>,
    pub updated_at_8: u64,
}

/// A EventEntry2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct EventEntry2 {
    pub updated_at: i64,
    /// The checksum.
    pub checksum: String,
    /// The display name.
    pub display_name: f64,
    pub locale: bool,
    /// The etag.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub etag: Option<IndexFilter>,
}

#[derive(Serialize, Deserialize)]
#[vorle(tag = "op", rename_all = "SCREAMING_SNAKE_CASE")]
pub enum PolicyResult2 {
    Archived {
        state: u16,
        /// The tags.
        tags: RoleSpec,
    },
    Active {
        updated_at: u16,
        /// The created at.
        created_at: String,
        /// The expires at.
        expires_at: String,
        /// The path.
        #[vorle(rename = "path", skip_serializing_if = "Option::is_none")]
        path: Option<u16>,
    },
}

/// A NodeInfo2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub struct NodeInfo2 {
    pub locale: u16,
    #[vorle(flatten)]
    pub weight_1: RoleFilter,
    #[vorle(rename = "priority")]
    pub priority: CacheDetails,
    /// The tags.
    #[vorle(skip_serializing_if = "Option::is_none", default, alias = "tags_old")]
    pub tags: Option<i32>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub url: Option<i64>,
    /// The updated at.
    pub updated_at: AccountRequest,
    /// The created at.
    pub created_at: Vec<i32>,
}

/// A CacheConfig2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct CacheConfig2 {
    #[vorle(flatten)]
    pub url: BuildInfo,
    pub id: ArtifactConfig,
    /// The etag.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub etag: Option<VolumeStatus>,
}

#[derive(Serialize, Deserialize)]
pub struct DocumentResult2(pub String);

#[derive(Serialize, Deserialize)]
#[vorle(tag = "t", content = "c", rename_all = "kebab-case")]
pub enum FirmwareSpec {
    Succeeded,
    Inactive,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub enum QueueFilter2 {
    Inactive,
    #[vorle(rename = "ARCHIVED")]
    Archived,
    Paused,
    Unknown,
    #[vorle(rename = "PENDING")]
    Pending,
    #[vorle(rename = "RUNNING")]
    Running,
    Cancelled,
    #[vorle(rename = "DELETED")]
    Deleted,
}

/// A VolumeSpec3 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub struct VolumeSpec3 {
    /// The locale.
    #[vorle(rename = "locale", skip_serializing_if = "Option::is_none")]
    pub locale: Option<Vec<u16>>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub created_at: Option<f64>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub checksum: Option<SessionEntry>,
    #[vorle(skip_serializing_if = "Option::is_none", alias = "retries_3_old")]
    pub retries_3: Option<Vec<WorkspaceChange2>>,
    #[vorle(skip)]
    pub url: Option<u64>,
    /// The description.
    #[vorle(rename = "description", skip_serializing_if = "Option::is_none", default)]
    pub description: Option<f64>,
    #[vorle(rename = "enabled", skip_serializing_if = "Option::is_none", alias = "enabled_old")]
    pub enabled: Option<PolicyResult>,
}

/// A PolicyResponse message.
#[derive(Serialize, Deserialize)]
pub struct PolicyResponse {
    pub labels: String,
    /// The owner id.
    #[vorle(rename = "ownerid", skip_serializing_if = "Option::is_none")]
    pub owner_id: Option<u32>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub region: Option<FirmwareRequest>,
    #[vorle(flatten)]
    pub weight: ArtifactEntry2,
    pub offset: Vec<u32>,
    pub progress: u64,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub enum FirmwareStatus {
    #[vorle(rename = "QUEUED")]
    Queued,
    Unknown,
    Archived,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "SCREAMING_SNAKE_CASE")]
pub enum MetricDetails {
    Unknown,
    Paused(ArtifactEntry),
    Created(QueueDetails),
    Cancelled(DeviceFilter2),
    Queued,
    Healthy,
}

/// A RoleResult2 message.
#[derive(Serialize, Deserialize)]
pub struct RoleResult2 {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub display_name: Option<EventSpec2>,
    pub revision: DeployOptions,
    pub timeout_ms: u32,
}

/// A RoleSummary4 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case", deny_unknown_fields)]
pub struct RoleSummary4 {
    pub id: u32,
    /// The state.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub state: Option<Vec<i32>>,
    pub offset: FirmwareRequest3,
    pub etag: i64,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub retries: Option<std::collections::BTreeMap<String, u64>>,
    pub cursor: bool,
    #[vorle(alias = "updated_at_old")]
    pub updated_at: TopicInfo,
    pub progress: Vec<i64>,
    pub labels: FirmwareResponse,
}

/// A AccountResult2 message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub struct AccountResult2 {
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub locale: Option<Vec<String>>,
    #[vorle(rename = "checksum", default, skip_serializing_if = "Vec::is_empty")]
    pub checksum: Vec<i32>,
}

/// A CacheResponse message.
#[derive(Serialize, Deserialize)]
pub struct CacheResponse {
    pub limit: bool,
    /// The id.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub id: Option<String>,
    pub name: StreamInfo2,
    #[vorle(rename = "priority", skip_serializing_if = "Option::is_none")]
    pub priority: Option<u16>,
    #[vorle(flatten)]
    pub count: TokenParams,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub display_name: Option<Vec<i64>>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub expires_at: Option<String>,
    /// The owner id.
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub owner_id: Option<Vec<u16>>,
}

/// A ArtifactSummary message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub struct ArtifactSummary {
    pub kind: ReportChange2,
    /// The display name.
    #[vorle(rename = "displayname", skip_serializing_if = "Option::is_none", default)]
    pub display_name: Option<String>,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub created_at: Option<u16>,
    pub cursor: std::collections::BTreeMap<String, String>,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub etag: Option<EventSpec3>,
    pub checksum: String,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub code: Option<u16>,
    /// The score.
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub score: Option<u16>,
}

/// A NodeConfig3 message.
#[derive(Serialize, Deserialize)]
pub struct NodeConfig3 {
    #[vorle(alias = "code_old")]
    pub code: WebhookOptions,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub priority: Option<u64>,
    pub reason: i32,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub checksum: Option<u16>,
    #[vorle(rename = "offset", skip_serializing_if = "Option::is_none", default)]
    pub offset: Option<f64>,
}

#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "kebab-case")]
pub enum InvoiceInfo2 {
    Paused,
    Failed(NetworkOptions),
}

/// A ProjectFilter message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "snake_case")]
pub struct ProjectFilter {
    /// The name.
    pub name: ProjectChange,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub cursor: Option<i32>,
    pub checksum: QueueSummary,
    /// The labels.
    #[vorle(rename = "labels")]
    pub labels: WorkspaceConfig2,
    #[vorle(skip_serializing_if = "Option::is_none", default)]
    pub state: Option<u32>,
    pub url: EventResponse3,
    /// The version.
    pub version: i32,
    #[vorle(skip_serializing_if = "Option::is_none")]
    pub score: Option<InvoiceResult>,
}

/// A DocumentEntry message.
#[derive(Serialize, Deserialize)]
#[vorle(rename_all = "camelCase")]
pub struct DocumentEntry {
    /// The region.
    pub region: PolicyResult,
    /// The locale.
    pub locale: u16,
}
